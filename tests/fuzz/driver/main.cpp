/*
 * Runs the target's seeds as they are, then as many mutated inputs as asked for, each drawn from a
 * random source seeded with its run number. A failure ends the process, by a signal or by an
 * exception that nothing catches and that therefore aborts. On the way out, the command that
 * repeats the current run is printed.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "fuzz/driver/mutator.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace driftline::fuzz {
namespace {

constexpr unsigned secondsForOneInput = 60;

/// Made before each input, because a signal handler cannot format it.
std::string howToRepeat;

void SayHowToRepeat() {
    // POSIX allows write in a signal handler, unlike buffered printing.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, howToRepeat.data(), howToRepeat.size());
}

void ReportFindings() {
    const auto sayAndDie = [](int signal) {
        SayHowToRepeat();
        // With the default action back in place, raising the signal again ends the process as that
        // signal would have.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    std::signal(SIGABRT, sayAndDie);
    std::signal(SIGALRM, sayAndDie);
#ifdef __SANITIZE_ADDRESS__
    // Here the sanitizer keeps SIGSEGV for its own report and calls back before it dies.
    __sanitizer_set_death_callback(SayHowToRepeat);
#else
    std::signal(SIGSEGV, sayAndDie);
#endif
}

void Fuzz(const char* program, std::uint64_t runs, std::uint64_t firstRun) {
    const std::vector<Input> seeds = Seeds();
    for (const Input& seed : seeds) {
        Run(seed);
    }
    for (std::uint64_t run = firstRun; run < firstRun + runs; ++run) {
        howToRepeat = fmt::format("To repeat this finding: {} 1 {}\n", program, run);
        // Each call replaces the pending alarm, so the limit holds for one input, not for the
        // whole series.
        alarm(secondsForOneInput);
        RandomSource chance(run);
        Run(Mutate(seeds, chance));
    }
    howToRepeat.clear();
    fmt::print("{} runs found nothing\n", runs);
}

}  // namespace

void Check(bool holds, std::string_view what) {
    if (!holds) {
        throw std::runtime_error(fmt::format("does not hold: {}", what));
    }
}

}  // namespace driftline::fuzz

/// A run's number is its seed, so any run can be repeated alone.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        fmt::print(stderr, "usage: {} RUNS [FIRST_RUN]\n", argv[0]);
        return 2;
    }
    driftline::fuzz::ReportFindings();
    driftline::fuzz::Fuzz(argv[0], std::stoull(argv[1]), argc == 3 ? std::stoull(argv[2]) : 1);
}

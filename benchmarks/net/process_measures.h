#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/scalar.h"

/// What a benchmark reads about the server that it runs as a child process.
namespace driftline::net {

inline double ProcessorSeconds(int process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

/// A line of /proc/PID/status such as "VmRSS:" or "VmHWM:", in MiB.
inline double Mebibytes(int process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0.0;
    status >> kibibytes;
    return kibibytes / 1024.0;
}

/// Of samples in seconds.
inline double Milliseconds(std::vector<double>& samples, double percentile) {
    if (samples.empty()) {
        return 0.0;
    }
    const auto rank = samples.begin() + static_cast<std::ptrdiff_t>(percentile / 100.0 * Count(samples));
    std::ranges::nth_element(samples, rank);
    return *rank * 1000.0;
}

/// A build of the server to measure, and its name in the benchmark's.
struct MeasuredServer {
    std::string name;
    std::string program;
};

/// The server as built and, when BENCH_NET_OLDER_SERVER names another build of it (in the folder of this
/// program, or by its whole path), that one too, so that both are measured side by side in one run.
inline std::vector<MeasuredServer> ServersToMeasure() {
    std::vector<MeasuredServer> servers{{"now", "driftline-server"}};
    if (const char* older = std::getenv("BENCH_NET_OLDER_SERVER"); older != nullptr && *older != 0) {
        servers.insert(servers.begin(), {"older", older});
    }
    return servers;
}

/// A benchmark that runs once, by the wall clock, and gives its time in seconds: each of these plays a whole
/// scene against a server process.
template <class Run>
benchmark::internal::Benchmark* RegisterOneRun(const std::string& name, Run run) {
    return benchmark::RegisterBenchmark(name.c_str(), run)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
}

inline void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace driftline::net

#include "net/playing_process.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

namespace driftline::net {
namespace {

bool IsReadable(int descriptor) {
    pollfd watched{.fd = descriptor, .events = POLLIN};
    return poll(&watched, 1, 0) > 0;
}

void WriteLine(int descriptor, const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const auto written = write(descriptor, text.data(), text.size());
}

std::string ReadLine(int descriptor) {
    std::string line;
    for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != '\n';) {
        line += letter;
    }
    return line;
}

std::string Written(const Figures& figures) {
    std::string line;
    for (const auto& [name, value] : figures) {
        line += fmt::format("{} {} ", name, value);
    }
    return line;
}

std::optional<Figures> Read(const std::string& line) {
    std::istringstream words(line);
    Figures figures;
    std::string name;
    double value = 0.0;
    while (words >> name >> value) {
        figures[name] = value;
    }
    return figures.empty() ? std::nullopt : std::optional(figures);
}

/// The child's life: 'c' from the parent starts counting, 'f' ends the play with the tally.
[[noreturn]] void Play(Game& game, int commands, int results) {
    WriteLine(results, game.Gather() ? "ready" : "lost");
    for (char command = 0; command != 'f';) {
        game.Play();
        if (IsReadable(commands) && read(commands, &command, 1) != 1) {
            command = 'f';
        }
        if (command == 'c') {
            game.StartCounting();
            command = 0;
        }
    }
    WriteLine(results, Written(game.Tally()));
    _exit(0);
}

}  // namespace

PlayingProcess::PlayingProcess(const std::function<std::unique_ptr<Game>()>& makeGame) {
    int toChild[2] = {};
    int fromChild[2] = {};
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        return;
    }
    id = fork();
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(toChild[1]);
        close(fromChild[0]);
        Play(*makeGame(), toChild[0], fromChild[1]);
    }
    close(toChild[0]);
    close(fromChild[1]);
    commands = toChild[1];
    results = fromChild[0];
    ready = id > 0 && ReadLine(results) == "ready";
}

PlayingProcess::~PlayingProcess() {
    if (id > 0) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(commands);
    close(results);
}

void PlayingProcess::StartCounting() {
    [[maybe_unused]] const auto written = write(commands, "c", 1);
}

std::optional<Figures> PlayingProcess::Finish() {
    [[maybe_unused]] const auto written = write(commands, "f", 1);
    return Read(ReadLine(results));
}

}  // namespace driftline::net

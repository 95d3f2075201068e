#include "net_support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace driftline {
namespace {

constexpr int cannotExecute = 127;

struct Pipe {
    Pipe() {
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
    }

    int ReadEnd() const { return ends[0]; }
    int WriteEnd() const { return ends[1]; }

    int ends[2] = {};
};

[[noreturn]] void Become(char* const* argv, int input, int output, ChildProcess::Log log) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    if (log == ChildProcess::Log::Discarded) {
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    }
    execv(argv[0], argv);
    _exit(cannotExecute);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, Log log) {
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const Pipe toChild;
    const Pipe fromChild;
    id = fork();
    if (id < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (id == 0) {
        Become(argv.data(), toChild.ReadEnd(), fromChild.WriteEnd(), log);
    }
    close(toChild.ReadEnd());
    close(fromChild.WriteEnd());
    input = fdopen(toChild.WriteEnd(), "w");
    output = fdopen(fromChild.ReadEnd(), "r");
}

ChildProcess::~ChildProcess() {
    if (id != 0) {
        Signal(SIGKILL);
        Wait();
    }
    if (input != nullptr) {
        std::fclose(input);
    }
    std::fclose(output);
}

void ChildProcess::Feed(const std::string& text) {
    std::fputs(text.c_str(), input);
    std::fclose(std::exchange(input, nullptr));
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int letter = std::fgetc(output); letter != '\n'; letter = std::fgetc(output)) {
        if (letter == EOF) {
            return std::nullopt;
        }
        line += static_cast<char>(letter);
    }
    return line;
}

void ChildProcess::Signal(int signal) const {
    if (id != 0) {
        kill(id, signal);
    }
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

namespace {

std::vector<std::string> ServerArguments(const std::vector<std::string>& options) {
    std::vector<std::string> arguments{"--listen", "127.0.0.1:0", "--region", "harbour"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

}  // namespace

ServerProcess::ServerProcess(Log log, const std::vector<std::string>& options, const std::string& program)
    : ChildProcess(program, ServerArguments(options), log) {
    constexpr std::string_view ready = "listening on ";
    const std::string line = ReadLine().value_or("");
    if (!line.starts_with(ready)) {
        throw std::runtime_error("the server did not start");
    }
    address = NetAddress::Parse(line.substr(ready.size())).value();
}

}  // namespace driftline

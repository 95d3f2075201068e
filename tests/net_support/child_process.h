#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/protocol/address.h"

namespace driftline {

/// One of the project's programs, from the folder of the running one. It never outlives its parent.
class ChildProcess {
public:
    enum class Log { Shown, Discarded };

    ChildProcess(const std::string& program, std::vector<std::string> arguments, Log log = Log::Shown);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int Id() const { return id; }
    /// Gives it all of its standard input.
    void Feed(const std::string& input);
    /// Of its standard output; empty at the end of that.
    std::optional<std::string> ReadLine();
    void Signal(int signal) const;
    /// The exit status, or minus the signal that ended it.
    int Wait();

private:
    int id = 0;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};

/// driftline-server on a free port, ready for players.
class ServerProcess : public ChildProcess {
public:
    /// `options` go on its command line too. `program` may name another build of it, such as an older one.
    explicit ServerProcess(Log log = Log::Shown, const std::vector<std::string>& options = {},
                           const std::string& program = "driftline-server");

    NetAddress address;
};

}  // namespace driftline

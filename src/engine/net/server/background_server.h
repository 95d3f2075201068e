#pragma once

#include <mutex>
#include <thread>

#include "engine/net/server/server.h"

namespace driftline::net {

/// A server on a thread of its own, so that a hosting game's slow frames hold nobody else up.
class BackgroundServer {
public:
    /// Null when the server cannot be opened.
    static std::unique_ptr<BackgroundServer> Start(const ServerOptions& options);
    ~BackgroundServer();

    const NetAddress& Address() const { return server->Address(); }
    /// What the server has reported since the last call, for the caller's thread to log.
    std::vector<std::string> TakeReports();

private:
    BackgroundServer() = default;

    void Keep(const std::string& report);

    std::unique_ptr<Server> server;
    std::mutex reportLock;
    std::vector<std::string> reports;
    std::atomic<bool> stop = false;
    std::thread thread;
};

}  // namespace driftline::net

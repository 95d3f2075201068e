/*
 * Runs a server on its own thread and gathers its reports under a lock until another thread takes
 * them. Destruction sets the stop flag that `Run` was given and waits for the thread.
 */
#include "engine/net/server/background_server.h"

#include <utility>

namespace driftline::net {
namespace {

constexpr std::size_t reportsKept = 1000;

}  // namespace

std::unique_ptr<BackgroundServer> BackgroundServer::Start(const ServerOptions& options) {
    std::unique_ptr<BackgroundServer> started(new BackgroundServer);
    BackgroundServer& self = *started;
    self.server = Server::Open(options, [&self](const std::string& report) { self.Keep(report); });
    if (!self.server) {
        return nullptr;
    }
    // Starts only once `server` is set, since the thread uses it at once.
    self.thread = std::thread([&self] { self.server->Run(self.stop); });
    return started;
}

BackgroundServer::~BackgroundServer() {
    stop = true;
    if (thread.joinable()) {
        thread.join();
    }
}

std::vector<std::string> BackgroundServer::TakeReports() {
    const std::scoped_lock lock(reportLock);
    return std::exchange(reports, {});
}

void BackgroundServer::Keep(const std::string& report) {
    const std::scoped_lock lock(reportLock);
    // Once 1000 reports wait, newer ones are dropped until `TakeReports` empties the list.
    if (reports.size() < reportsKept) {
        reports.push_back(report);
    }
}

}  // namespace driftline::net

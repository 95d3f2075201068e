#pragma once

#include "engine/net/server/background_server.h"

namespace driftline::net {

/// Decides which server the client dials, and hosts the built-in one. Once started, that runs for the rest of
/// the run, so others play on when this player disconnects.
class ServiceFinder {
public:
    NetAddress Choose();
    /// After a server did not answer: true when there is now a built-in one to try instead.
    bool FallBack();
    void LogReports();

private:
    bool Host(const NetAddress& listen);

    std::unique_ptr<BackgroundServer> builtIn;
};

}  // namespace driftline::net

#pragma once

#include "engine/net/client/network.h"
#include "engine/net/server/background_server.h"
#include "net_support/remote_player.h"
#include "support/world_test.h"

namespace driftline {

/// A world whose client is pointed at a server of the test's own. What the client sends in one frame is
/// answered in the next.
class NetworkTest : public virtual WorldTest {
protected:
    NetworkTest();

    /// Also points the client at it.
    void StartServer();
    const NetAddress& ServerAddress() const { return server->Address(); }
    void Connect();
    /// Connects first if need be, and joins or creates the room.
    void EnterRoom(std::string_view name = "Room");
    /// Runs frames until something happens that takes real time, such as a timeout.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

    std::unique_ptr<net::BackgroundServer> server;
};

}  // namespace driftline

#pragma once

#include "net_support/remote_player.h"

namespace driftline {

/// Two players in a room of their own, who chat and stream a car while others attack the server.
class HonestPair {
public:
    explicit HonestPair(const NetAddress& server);

    /// One chat line and one car update, and takes what the listener has heard.
    void Talk();
    /// Neither was dropped, every chat line was heard, and the car nearly always.
    void ExpectUnharmed();

private:
    RemotePlayer listener;
    RemotePlayer talker;
    int car = 0;
    int said = 0;
    int chatsHeard = 0;
    int carsHeard = 0;
};

/// Connects, enters the lobby and creates a room of its own. Gives what went wrong, or nothing.
std::optional<std::string> NewcomerFails(const NetAddress& server);

}  // namespace driftline

#pragma once

#include <optional>

#include "engine/net/protocol/address.h"
#include "net/playing_process.h"

namespace driftline::net {

/// A full room of 8 honest players in a process of their own, each of whom streams a car at 20 Hz and chats
/// every 0.5 s: six who stay, one who leaves and enters again every 3 s, both of whom ping every 20 ms too,
/// and one behind a link of 64 kbit/s.
class HonestRoomProcess {
public:
    /// Returns once all are in the room, or could not get there.
    explicit HonestRoomProcess(const NetAddress& server);

    bool IsReady() const { return process.IsReady(); }
    void StartCounting() { process.StartCounting(); }
    /// Since StartCounting: "dropped" of the 8, "slowDropped", "entries" of the one who comes back,
    /// "slowChatsSent" and "slowChatsHeard" of the others' lines, "slowCarsHeard" and "carsHeard" (of those
    /// who stay) as shares of the others' updates, "chatsLost" by those who stay, and "pingP99Ms" of those.
    std::optional<Figures> Finish() { return process.Finish(); }

private:
    PlayingProcess process;
};

}  // namespace driftline::net

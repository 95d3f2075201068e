#pragma once

#include <optional>
#include <string>

#include "engine/net/protocol/address.h"
#include "net/playing_process.h"

namespace driftline::net {

/// What the honest pair measured while it counted.
struct HonestTally {
    int dropped = 0;
    int chatsSent = 0;
    int chatsLost = 0;
    double carsHeard = 0.0;  ///< The share of the other's car updates.
    double pingP50Ms = 0.0;
    double pingP99Ms = 0.0;
};

/// Two honest players in a room of their own, in a child process so that nothing that a crowd does in this
/// one holds them up. Each pings every 20 ms, chats every 0.5 s and streams a car at 20 Hz.
class HonestPairProcess {
public:
    /// Returns once both are in their room, or could not get there.
    explicit HonestPairProcess(const NetAddress& server);

    bool IsReady() const { return process.IsReady(); }
    /// Forgets what was measured so far.
    void StartCounting() { process.StartCounting(); }
    /// Stops playing, lets what is on its way arrive, and gives what was measured since StartCounting.
    std::optional<HonestTally> Finish();

private:
    PlayingProcess process;
};

/// Connects, from `from` when it names an address of this machine, enters the lobby and creates a room.
/// Gives the seconds from dialling to being in the room, or the reason that it did not get there within the
/// wait.
struct Arrival {
    double seconds = 0.0;
    std::string failure;  ///< Empty when it got in.
};
Arrival TimeANewcomer(const NetAddress& server, const std::string& room, double waitSeconds,
                      const std::string& from = {});

}  // namespace driftline::net

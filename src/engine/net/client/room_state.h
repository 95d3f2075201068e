#pragma once

#include "engine/net/protocol/messages.h"

namespace driftline::net {

/// What a client knows of its room and of the players in it.
class RoomState {
public:
    enum class Phase { Outside, Entering, Inside, Leaving };

    Phase phase = Phase::Outside;

    /// Until the server has confirmed a leave.
    bool IsOccupied() const { return phase == Phase::Inside || phase == Phase::Leaving; }
    bool TakesRequests() const { return phase == Phase::Inside; }

    const RoomInfo& Info() const { return info; }
    /// The nickname and properties that the local player asked for.
    const NetworkPlayer& Local() const { return local; }
    /// The name that the room knows the local player by, which the server may have made unique.
    const std::string& LocalNickname() const;
    const std::vector<NetworkPlayer>& Players() const { return players; }
    const NetworkPlayer* Find(int number) const;
    /// 0 out of a room.
    int MasterNumber() const { return players.empty() ? 0 : players.front().number; }
    bool IsMaster() const { return IsOccupied() && MasterNumber() == local.number; }

    /// These are false, or empty, when the server's news cannot be true.
    bool Enter(const RoomEntered& entered);
    bool Add(const NetworkPlayer& player);
    bool Update(const NetworkPlayer& player);
    std::optional<NetworkPlayer> Remove(int number);

    void SetInfo(const RoomInfo& changed);
    void SetLocalProfile(const SetProfile& profile);
    void Clear();

private:
    RoomInfo info;
    NetworkPlayer local;
    std::vector<NetworkPlayer> players;
};

}  // namespace driftline::net

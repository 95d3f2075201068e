#pragma once

#include "engine/net/server/allowance.h"
#include "engine/net/server/hosted_room.h"

namespace driftline::net {

using HostedRooms = std::map<std::string, HostedRoom, std::less<>>;

/// Keeps those who are choosing a room up to date with the rooms and the counts.
class Lobby {
public:
    Lobby(Outlet& outlet, const HostedRooms& rooms) : outlet(outlet), rooms(rooms) {}

    /// What a newcomer to the lobby is sent, so that they can be charged for it first.
    std::vector<Bytes> EntryNotices() const;
    void Add(PeerId peer, const std::vector<Bytes>& entryNotices);
    void Remove(PeerId peer) { visitors.erase(peer); }
    bool Has(PeerId peer) const { return visitors.contains(peer); }

    /// Call it while the room is still visible, or visible already.
    void NoteChange(const HostedRoom& room);
    void NotePlayerCount(int count);
    /// Sends what has changed. A busy server gathers changes for a moment first.
    void Publish(double now);

private:
    std::vector<Bytes> ListNotices(const std::vector<RoomInfo>& listings, bool startsAfresh) const;
    void SendAll(PeerId peer, const std::vector<Bytes>& notices);

    Outlet& outlet;
    const HostedRooms& rooms;
    std::set<PeerId> visitors;
    std::set<std::string> changedRooms;
    int playerCount = 0;
    bool hasNews = false;
    Allowance publications{5.0, 100.0};
};

}  // namespace driftline::net

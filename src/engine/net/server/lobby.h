#pragma once

#include <functional>

#include "engine/net/protocol/server_bounds.h"
#include "engine/net/server/allowance.h"
#include "engine/net/server/free_rooms.h"
#include "engine/net/server/hosted_room.h"

namespace driftline::net {

using HostedRooms = std::map<std::string, HostedRoom, std::less<>>;

/// What requests have cost the server in work, so that it can be shown not to grow with the rooms.
struct LobbyWork {
    std::uint64_t roomsVisited = 0;
    std::uint64_t listingsBuilt = 0;
};

/// Keeps those who are choosing a room up to date with the rooms and the counts. It keeps each room's listing
/// from its last change, so that no request has to look at rooms that it does not send.
class Lobby {
public:
    /// Of the listings in one answer to a newcomer, in bytes; the rooms after them are left out.

    /// Whoever made the change pays for telling the visitors about it, or the change waits.
    using Payment = std::function<bool(PeerId payer, std::string_view room, double cost)>;

    Lobby(Outlet& outlet, const HostedRooms& rooms) : outlet(outlet), rooms(rooms) {}

    /// What a newcomer to the lobby is sent, so that they can be charged for it first.
    std::vector<Bytes> EntryNotices() const;
    void Add(PeerId peer, const std::vector<Bytes>& entryNotices);
    void Remove(PeerId peer) { visitors.erase(peer); }
    bool Has(PeerId peer) const { return visitors.contains(peer); }

    /// After each change of a room that may change its listing or whether it is free.
    void NoteChange(const HostedRoom& room, PeerId payer);
    void NoteGone(const std::string& room);
    void NotePlayerCount(int count);
    const std::string* PickFree(std::string_view kind, RandomSource& chance);
    /// Sends what has changed, each room at most once in an interval, with its latest state. A busy server
    /// gathers changes for a moment first.
    void Publish(double now, const Payment& pay);

    const LobbyWork& Work() const { return work; }

private:
    struct Listed {
        RoomInfo info;
        std::size_t bytes = 0;
    };

    std::vector<RoomInfo> PaidNews(double now, const Payment& pay);
    std::vector<Bytes> ListNotices(const std::vector<RoomInfo>& told, bool startsAfresh) const;
    void SendAll(PeerId peer, const std::vector<Bytes>& notices);

    Outlet& outlet;
    const HostedRooms& rooms;
    std::set<PeerId> visitors;
    std::map<std::string, Listed, std::less<>> listings;  ///< Of the visible rooms.
    FreeRooms free;
    std::map<std::string, PeerId, std::less<>> news;  ///< The rooms to tell about, and who pays.
    std::map<std::string, double, std::less<>> lastTold;
    int playerCount = 0;
    bool hasCountNews = false;
    double nextTry = 0.0;
    Allowance publications{ServerBounds::lobbyRoundsPerSecond, ServerBounds::lobbyRoundBurst};
    mutable LobbyWork work;
};

}  // namespace driftline::net

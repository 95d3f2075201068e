#include "engine/net/server/lobby.h"

namespace driftline::net {
namespace {

/// Keeps a notice within its size limit when every room lists all the properties it may have.
constexpr std::size_t roomsPerNotice = 48;

}  // namespace

std::vector<Bytes> Lobby::EntryNotices() const {
    std::vector<RoomInfo> listings;
    for (const auto& [name, room] : rooms) {
        if (room.IsVisible()) {
            listings.push_back(room.Listing());
        }
    }
    std::vector<Bytes> notices{Encode(LobbyEntered{})};
    std::ranges::move(ListNotices(listings, true), std::back_inserter(notices));
    return notices;
}

void Lobby::Add(PeerId peer, const std::vector<Bytes>& entryNotices) {
    visitors.insert(peer);
    SendAll(peer, entryNotices);
}

void Lobby::NoteChange(const HostedRoom& room) {
    if (!visitors.empty()) {
        hasNews = true;
        if (room.IsVisible()) {
            changedRooms.insert(room.Name());
        }
    }
}

void Lobby::NotePlayerCount(int count) {
    playerCount = count;
    hasNews = hasNews || !visitors.empty();
}

void Lobby::Publish(double now) {
    if (!hasNews || !publications.Spend(1.0, now)) {
        return;
    }
    std::vector<RoomInfo> listings;
    for (const std::string& name : changedRooms) {
        const auto found = rooms.find(name);
        const bool listed = found != rooms.end() && found->second.IsVisible();
        listings.push_back(listed ? found->second.Listing()
                                  : RoomInfo{.name = name, .removedFromList = true});
    }
    changedRooms.clear();
    hasNews = false;

    const std::vector<Bytes> notices = ListNotices(listings, false);
    for (const PeerId visitor : visitors) {
        SendAll(visitor, notices);
    }
}

std::vector<Bytes> Lobby::ListNotices(const std::vector<RoomInfo>& listings, bool startsAfresh) const {
    std::vector<Bytes> notices;
    std::span<const RoomInfo> left = listings;
    do {
        const std::span<const RoomInfo> batch = left.first(std::min(left.size(), roomsPerNotice));
        notices.push_back(Encode(RoomList{
            startsAfresh && notices.empty(), playerCount, Count(rooms), {batch.begin(), batch.end()}}));
        left = left.subspan(batch.size());
    } while (!left.empty());
    return notices;
}

void Lobby::SendAll(PeerId peer, const std::vector<Bytes>& notices) {
    for (const Bytes& notice : notices) {
        outlet.Send(peer, notice, Delivery::Reliable);
    }
}

}  // namespace driftline::net

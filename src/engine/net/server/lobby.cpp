/*
 * Tells the visitors of a lobby which rooms there are and what changes in them. Noting a change
 * refreshes the stored listing and the free rooms and, while there are visitors, marks the room as
 * news. `Publish` then sends the news to all visitors, unless the room was told about too
 * recently, its payer does not pay or the allowance for publishing is used up. Several changes to
 * a room while it waits are told once, from its listing at that time.
 */
#include "engine/net/server/lobby.h"

#include <limits>

#include "engine/net/protocol/room_kind.h"
#include "engine/net/protocol/server_bounds.h"
#include "engine/net/server/prices.h"

namespace driftline::net {
namespace {

/// Keeps a notice within its size limit when every room lists all that it may.
/// Until an unpaid change is offered to its payer again.
constexpr double retrySeconds = 0.5;

std::size_t BytesOf(const RoomInfo& listing) {
    return Encode(RoomChanged{listing}).size();
}

}  // namespace

std::vector<Bytes> Lobby::EntryNotices() const {
    std::vector<RoomInfo> answer;
    std::size_t bytes = 0;
    for (const auto& [name, listed] : listings) {
        ++work.roomsVisited;
        bytes += listed.bytes;
        // Rooms come in the order of their names, and the first that passes the limit ends the
        // answer.
        if (bytes > ServerBounds::lobbyAnswerBytes) {
            break;
        }
        answer.push_back(listed.info);
    }
    std::vector<Bytes> notices{Encode(LobbyEntered{})};
    std::ranges::move(ListNotices(answer, true), std::back_inserter(notices));
    return notices;
}

void Lobby::Add(PeerId peer, const std::vector<Bytes>& entryNotices) {
    visitors.insert(peer);
    SendAll(peer, entryNotices);
}

void Lobby::NoteChange(const HostedRoom& room, PeerId payer) {
    ++work.listingsBuilt;
    RoomInfo listing = room.Listing();
    // A room that has just been hidden is still news, so that the visitors hear that it is off the
    // list.
    const bool wasListed = listings.erase(room.Name()) > 0;
    const bool isFree = room.IsVisible() && !room.Obstacle();
    free.Update(room.Name(), isFree ? std::optional(RoomKind(listing.properties)) : std::nullopt);
    if (room.IsVisible()) {
        // Has to be measured before `listing` is moved from.
        const std::size_t bytes = BytesOf(listing);
        listings.try_emplace(room.Name(), Listed{std::move(listing), bytes});
    }
    if (!visitors.empty() && (room.IsVisible() || wasListed)) {
        news.insert_or_assign(room.Name(), payer);
        nextTry = 0.0;
    }
}

void Lobby::NoteGone(const std::string& room) {
    free.Update(room, std::nullopt);
    if (listings.erase(room) > 0 && !visitors.empty()) {
        // Telling that a room is gone is short, and its last player has no room left to pay from.
        news.insert_or_assign(room, PeerId{0});
        nextTry = 0.0;
    }
}

void Lobby::NotePlayerCount(int count) {
    playerCount = count;
    hasCountNews = hasCountNews || !visitors.empty();
}

const std::string* Lobby::PickFree(std::string_view kind, RandomSource& chance) {
    const std::string* picked = free.Pick(kind, chance);
    work.roomsVisited += picked != nullptr ? 1 : 0;
    return picked;
}

void Lobby::Publish(double now, const Payment& pay) {
    if (visitors.empty()) {
        news.clear();
        hasCountNews = false;
        return;
    }
    // News of the counts does not wait for `nextTry`. The allowance is asked last, so that a call
    // with nothing due spends none of it.
    if ((!hasCountNews && now < nextTry) || !publications.Spend(1.0, now)) {
        return;
    }
    const std::vector<RoomInfo> told = PaidNews(now, pay);
    if (told.empty() && !hasCountNews) {
        return;
    }
    hasCountNews = false;
    const std::vector<Bytes> notices = ListNotices(told, false);
    for (const PeerId visitor : visitors) {
        SendAll(visitor, notices);
    }
}

/// The rooms whose news is due and paid for. Those that wait set the time of the next try.
std::vector<RoomInfo> Lobby::PaidNews(double now, const Payment& pay) {
    // An entry lasts for the interval in which its room may not be told about again, so a missing
    // entry means that the room is due.
    std::erase_if(lastTold,
                  [now](const auto& told) { return now - told.second >= ServerBounds::lobbyNewsSeconds; });
    // With no news left waiting, this stays infinite until a noted change sets it back to 0.
    nextTry = std::numeric_limits<double>::infinity();
    std::vector<RoomInfo> told;
    for (auto item = news.begin(); item != news.end();) {
        const auto& [name, payer] = *item;
        const auto last = lastTold.find(name);
        const auto listed = listings.find(name);
        const bool isDue = last == lastTold.end();
        const std::size_t bytes = listed != listings.end() ? listed->second.bytes : name.size();
        // `pay` is asked only when the news is due, so an early try charges nobody.
        if (isDue && pay(payer, name, Prices::ListingCost(bytes, visitors.size()))) {
            told.push_back(listed != listings.end() ? listed->second.info
                                                    : RoomInfo{.name = name, .removedFromList = true});
            lastTold.insert_or_assign(name, now);
            item = news.erase(item);
        } else {
            // News left unpaid at 20.0 is tried again from 20.5; news of a room told about too
            // recently waits out the rest of its interval.
            nextTry =
                std::min(nextTry, isDue ? now + retrySeconds : last->second + ServerBounds::lobbyNewsSeconds);
            ++item;
        }
    }
    return told;
}

std::vector<Bytes> Lobby::ListNotices(const std::vector<RoomInfo>& told, bool startsAfresh) const {
    std::vector<Bytes> notices;
    std::span<const RoomInfo> left = told;
    // Runs once even without rooms, because the notice also carries the counts. Only the first
    // notice can start the list afresh; the later ones add to it.
    do {
        const std::span<const RoomInfo> batch =
            left.first(std::min(left.size(), ServerBounds::roomsPerListNotice));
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

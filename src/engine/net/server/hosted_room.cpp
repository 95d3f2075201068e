/*
 * Decides what the members of one room may do and relays it between them. `Admit` and `Remove`
 * keep the members sorted by player number, and the first is the master, who alone may change the
 * room, its level and the scene's views. Each `Handle` makes its checks before it changes the room
 * or tells the members. Spawns and buffered calls also go into the history, which a newcomer gets
 * after the room's state.
 */
#include "engine/net/server/hosted_room.h"

#include <fmt/core.h>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/server_bounds.h"
#include "engine/net/protocol/view_id.h"

namespace driftline::net {
namespace {

/// The calls whose texts the game shows as chat lines. Every other call is a payload, and passes as it came.
constexpr std::string_view chatCalls[] = {"ReceiveChatMessage", "RPCChat"};

Call WithCleanChat(Call call) {
    if (std::ranges::find(chatCalls, call.name) == std::end(chatCalls)) {
        return call;
    }
    for (NetValue& value : call.arguments) {
        if (auto* text = std::get_if<std::string>(&value)) {
            *text = CleanText(*text, NetLimits::chatLength);
        }
    }
    return call;
}

}  // namespace

HostedRoom::HostedRoom(Outlet& outlet, std::string name, RoomOptions wanted)
    : outlet(outlet), name(std::move(name)), options(std::move(wanted)) {
    if (options.maxPlayers < 1 || options.maxPlayers > NetLimits::playersPerRoom) {
        options.maxPlayers = NetLimits::playersPerRoom;
    }
}

RoomInfo HostedRoom::Info() const {
    return {.name = name,
            .playerCount = Count(members),
            .maxPlayers = options.maxPlayers,
            .isOpen = options.isOpen,
            .isVisible = options.isVisible,
            .properties = options.properties};
}

RoomInfo HostedRoom::Listing() const {
    RoomInfo listing = Info();
    listing.properties.clear();
    std::size_t bytes = 0;
    for (const std::string& key : options.listedProperties) {
        const auto property = options.properties.find(key);
        if (property == options.properties.end() || listing.properties.contains(key)) {
            continue;
        }
        bytes += BytesOf(*property);
        // The first property that would pass the limit ends the listing, even when a smaller one
        // follows.
        if (bytes > ServerBounds::listedBytesOfARoom) {
            break;
        }
        listing.properties.insert(*property);
    }
    return listing;
}

// Only present members count towards `maxPlayers`; inactive ones hold no place. A room both closed
// and full is reported as closed.
std::optional<JoinFailure> HostedRoom::Obstacle() const {
    if (!options.isOpen) {
        return JoinFailure::RoomClosed;
    }
    if (Count(members) >= options.maxPlayers) {
        return JoinFailure::RoomFull;
    }
    return std::nullopt;
}

void HostedRoom::Admit(PeerId peer, const SetProfile& profile) {
    // Must be read before `TakeNumber`, which sets `lastNumber`; 0 means that nobody has been
    // given a number yet.
    const bool created = lastNumber == 0;
    const NetworkPlayer player{TakeNumber(peer), UniqueNickname(peer, profile.nickname), profile.properties};
    // Sent before the newcomer joins `members`, so only the others get it; the newcomer learns of
    // everyone, themselves included, from `RoomEntered`.
    Broadcast(PlayerEntered{player});
    members.push_back({peer, player, false, profile.nickname});
    // A returning player can have the lowest number: if 3 comes back to a room of 5 and 7, 3
    // becomes master in place of 5.
    std::ranges::sort(members, {}, [](const Member& member) { return member.player.number; });
    members.front().hasBeenMaster = true;

    RoomEntered entered{.created = created, .number = player.number, .level = level, .room = Info()};
    std::ranges::transform(members, std::back_inserter(entered.players), &Member::player);
    outlet.Tell(peer, entered);
    for (const RoomHistory::Entry& entry : history.Entries()) {
        outlet.Send(peer, entry.notice, Delivery::Reliable);
    }
}

int HostedRoom::TakeNumber(PeerId peer) {
    const auto returning = std::ranges::find(inactive, peer, &Member::peer);
    if (returning == inactive.end()) {
        lastNumber = FreeNumberAfter(lastNumber);
        return lastNumber;
    }
    const int number = returning->player.number;
    inactive.erase(returning);
    return number;
}

/// Numbers count up to the highest and then start again above the master's, so that a newcomer does not take
/// over as master. Only the number of a player who has left for good comes round again.
int HostedRoom::FreeNumberAfter(int number) const {
    const int master = members.empty() ? 0 : members.front().player.number;
    const auto firstFree = [this](int from, int to) {
        for (int candidate = from; candidate <= to; ++candidate) {
            if (!IsNumberTaken(candidate)) {
                return candidate;
            }
        }
        return 0;
    };
    // With master 4 and `number` 100000, the first range is empty, the second tries 5 to 100000
    // and the third 1 to 4. Without members, `master` is 0 and the third range is empty.
    for (const auto& [from, to] : {std::pair(number + 1, ViewIds::highestPlayer),
                                   std::pair(master + 1, number), std::pair(1, master)}) {
        if (const int free = firstFree(from, to)) {
            return free;
        }
    }
    return 0;
}

// Inactive players count too, so that their numbers are still theirs when they return.
bool HostedRoom::IsNumberTaken(int number) const {
    const auto holds = [number](const Member& member) { return member.player.number == number; };
    return std::ranges::any_of(members, holds) || std::ranges::any_of(inactive, holds);
}

/// Another member's nickname comes with a number after it, cut short to make room for that.
std::string HostedRoom::UniqueNickname(PeerId peer, const std::string& wanted) const {
    const auto isTaken = [this, peer](const std::string& nickname) {
        return std::ranges::any_of(members, [&](const Member& member) {
            return member.peer != peer && member.player.nickname == nickname;
        });
    };
    std::string nickname = wanted;
    for (int copy = 2; isTaken(nickname); ++copy) {
        const std::string suffix = fmt::format(" {}", copy);
        // If Ana is taken, this gives `Ana 2`, then `Ana 3`; each try starts from the wanted name,
        // so suffixes do not pile up.
        nickname = CleanText(wanted, NetLimits::nicknameLength - Count(suffix)) + suffix;
    }
    return nickname;
}

void HostedRoom::Remove(PeerId peer, bool becomeInactive) {
    const int number = MemberOf(peer).player.number;
    std::erase_if(members, [peer](const Member& member) { return member.peer == peer; });
    history.RemovePlayer(number);
    if (becomeInactive) {
        // At the limit, the one who has been inactive longest is forgotten, which frees their
        // number.
        if (Count(inactive) == NetLimits::playersPerRoom) {
            inactive.erase(inactive.begin());
        }
        inactive.push_back({peer, {.number = number}});
    }
    // If the master left, the next lowest number takes over, and this mark lets their requests
    // through `ActsAsMaster`.
    if (!members.empty()) {
        members.front().hasBeenMaster = true;
    }
    Broadcast(PlayerLeft{number, becomeInactive});
}

void HostedRoom::UpdateProfile(PeerId peer, const SetProfile& profile) {
    Member& member = MemberOf(peer);
    NetworkPlayer& player = member.player;
    // When a second Ana has become `Ana 2`, sending Ana again keeps `Ana 2`, even if the first Ana
    // has left by then.
    if (profile.nickname != member.typedNickname) {
        member.typedNickname = profile.nickname;
        player.nickname = UniqueNickname(peer, profile.nickname);
    }
    player.properties = profile.properties;
    Broadcast(PlayerChanged{player});
}

void HostedRoom::Handle(const Origin& origin, const ChangeRoom& change) {
    if (!ActsAsMaster(origin.peer, "changed a room without being its master")) {
        return;
    }
    // Merged into a copy first, so that a refused change leaves the room's properties as they
    // were.
    NetProperties properties = Merged(options.properties, change.properties);
    Demand(FitsLimits(properties), "gave a room too many properties");
    options.properties = std::move(properties);
    options.isOpen = change.isOpen.value_or(options.isOpen);
    options.isVisible = change.isVisible.value_or(options.isVisible);
    Broadcast(RoomChanged{Info()});
}

void HostedRoom::Handle(const Origin& origin, const SetLevel& request) {
    if (ActsAsMaster(origin.peer, "set a room's level without being its master")) {
        level = request.level;
        Broadcast(Stamped(origin, request), origin.peer);
    }
}

void HostedRoom::Handle(const Origin& origin, const SpawnObject& spawn) {
    const Relayed<SpawnObject> stamped = Stamped(origin, spawn);
    // The history decides whether the spawn is accepted, so it has to be asked before anyone is
    // told.
    Demand(history.Add(stamped), "spawned under an id that is not theirs to use, or too much");
    Broadcast(stamped, origin.peer);
}

void HostedRoom::Handle(const Origin& origin, const DestroyObject& destroy) {
    const Relayed<DestroyObject> stamped = Stamped(origin, destroy);
    const int viewId = destroy.viewId;
    // Only a whole object can be destroyed: player 2 may name 20030, but 20031 is a view within it
    // and has 20030 as its root.
    Demand(ViewIds::OwnerOf(viewId) == stamped.sender && ViewIds::RootOf(viewId) == viewId &&
               history.HasView(viewId),
           "destroyed an object that is not theirs");
    history.RemoveObject(viewId);
    Broadcast(stamped, origin.peer);
}

void HostedRoom::Handle(const Origin& origin, const Call& call) {
    // The view's owner may have destroyed it while the call was on its way.
    if (!history.HasView(call.viewId)) {
        return;
    }
    const Relayed<Call> stamped = Stamped(origin, WithCleanChat(call));
    if (call.buffered) {
        history.Add(stamped);
    }
    // No peer is left out, so the caller gets the call back as well, with its texts cleaned if it
    // is chat.
    Broadcast(stamped);
}

void HostedRoom::Handle(const Origin& origin, const StateUpdate& update) {
    constexpr std::string_view violation = "streamed a view that is not theirs";
    const Relayed<StateUpdate> stamped = Stamped(origin, update);
    // A scene view belongs to no player, so the master streams it, and it is not looked up in the
    // history.
    if (!ViewIds::IsOfScene(update.viewId)) {
        Demand(ViewIds::OwnerOf(update.viewId) == stamped.sender && history.HasView(update.viewId),
               violation);
    } else if (!ActsAsMaster(origin.peer, violation)) {
        return;
    }
    // The only relay that keeps the sender's delivery; the others go out as reliable.
    Broadcast(stamped, origin.peer, origin.delivery);
}

// The peer must be in `members`, as the found entry is used directly. The reference holds only
// until `members` next changes.
HostedRoom::Member& HostedRoom::MemberOf(PeerId peer) {
    return *std::ranges::find(members, peer, &Member::peer);
}

/// A master who has given way to a returning player may not have heard of it yet, and is only ignored.
bool HostedRoom::ActsAsMaster(PeerId peer, std::string_view violation) {
    // Someone who has never been master commits a violation; a former master gets false, and the
    // caller drops the request.
    Demand(MemberOf(peer).hasBeenMaster, violation);
    return members.front().peer == peer;
}

void HostedRoom::Broadcast(const Notice& notice, PeerId except, Delivery delivery) {
    const Bytes bytes = Encode(notice);
    for (const Member& member : members) {
        if (member.peer != except) {
            outlet.Send(member.peer, bytes, delivery);
        }
    }
}

}  // namespace driftline::net

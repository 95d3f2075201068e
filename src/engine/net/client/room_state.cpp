#include "engine/net/client/room_state.h"

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/view_id.h"

namespace driftline::net {

const NetworkPlayer* RoomState::Find(int number) const {
    const auto found = std::ranges::find(players, number, &NetworkPlayer::number);
    return found != players.end() ? &*found : nullptr;
}

bool RoomState::Enter(const RoomEntered& entered) {
    if (phase != Phase::Entering) {
        return false;
    }
    phase = Phase::Inside;
    local.number = entered.number;
    SetInfo(entered.room);
    const auto add = [this](const NetworkPlayer& player) { return Add(player); };
    return std::ranges::all_of(entered.players, add) && Find(local.number) != nullptr;
}

bool RoomState::Add(const NetworkPlayer& player) {
    if (player.number < 1 || player.number > ViewIds::highestPlayer || Find(player.number) != nullptr ||
        Count(players) >= NetLimits::playersPerRoom) {
        return false;
    }
    players.insert(std::ranges::lower_bound(players, player.number, {}, &NetworkPlayer::number), player);
    info.playerCount = Count(players);
    return Update(player);
}

bool RoomState::Update(const NetworkPlayer& player) {
    const auto found = std::ranges::find(players, player.number, &NetworkPlayer::number);
    if (found == players.end()) {
        return false;
    }
    // The server's copy of the local player can be older than a change that is on its way to it. Its nickname
    // is the server's to give all the same, since a name that another player holds comes back with a number.
    *found = player.number == local.number ? NetworkPlayer{local.number, player.nickname, local.properties}
                                           : player;
    found->nickname = CleanText(found->nickname, NetLimits::nicknameLength);
    return true;
}

std::optional<NetworkPlayer> RoomState::Remove(int number) {
    const auto found = std::ranges::find(players, number, &NetworkPlayer::number);
    if (found == players.end() || number == local.number) {
        return std::nullopt;
    }
    NetworkPlayer gone = std::move(*found);
    players.erase(found);
    info.playerCount = Count(players);
    return gone;
}

void RoomState::SetInfo(const RoomInfo& changed) {
    info = changed;
    info.name = CleanText(info.name, NetLimits::roomNameLength);
    info.playerCount = Count(players);
}

const std::string& RoomState::LocalNickname() const {
    const NetworkPlayer* inRoom = Find(local.number);
    return inRoom != nullptr ? inRoom->nickname : local.nickname;
}

void RoomState::SetLocalProfile(const SetProfile& profile) {
    // Until the server answers, a new name shows as asked, and an unchanged one as the room knows it.
    NetworkPlayer shown{local.number,
                        profile.nickname == local.nickname ? LocalNickname() : profile.nickname};
    local.nickname = profile.nickname;
    local.properties = profile.properties;
    Update(shown);
}

void RoomState::Clear() {
    phase = Phase::Outside;
    info = {};
    local.number = 0;
    players.clear();
}

}  // namespace driftline::net

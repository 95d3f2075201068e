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
    // The server's copy of the local player can be older than a change that is on its way to it.
    *found = player.number == local.number ? local : player;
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
    info.playerCount = Count(players);
}

void RoomState::SetLocalProfile(const SetProfile& profile) {
    local.nickname = profile.nickname;
    local.properties = profile.properties;
    Update(local);
}

void RoomState::Clear() {
    phase = Phase::Outside;
    info = {};
    local.number = 0;
    players.clear();
}

}  // namespace driftline::net

#pragma once

#include "engine/net/protocol/room.h"

namespace driftline {

/// The player property under which a player holds a start of a level while they stay in the room: a whole
/// number from 1, or 0 for none.
inline constexpr std::string_view startSpotKey = "StartSpot";

/// The start, from 1 to `spots`, of the player with that number among the players of the room. A start that a
/// player holds stays theirs, and the lowest number wins a start that two hold; the others take the lowest
/// free starts in the order of their numbers, so that every player's game comes to the same answer before the
/// newcomers' choices have arrived. When there are more players than starts, the last ones share the last.
int StartSpotOf(int playerNumber, const std::vector<NetworkPlayer>& players, int spots);

}  // namespace driftline

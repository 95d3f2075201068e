/*
 * Draws chance names for players and rooms. Two players who draw the same room number share that
 * room, because the call joins a room that already exists.
 */
#include "online/vehicle/sample_rooms.h"

#include "engine/core/random.h"
#include "engine/net/client/network.h"
#include "engine/net/protocol/room_kind.h"

namespace driftline::sample_rooms {

std::string NewNickname() {
    return "New Player " + std::to_string(Random().Range(0, 99999));
}

void JoinOrCreate() {
    Network::JoinOrCreateRoom("New Room " + std::to_string(Random().Range(0, 999)),
                              OfKind(kind, {.maxPlayers = 4}));
}

}  // namespace driftline::sample_rooms

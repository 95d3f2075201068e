/*
 * Spawns a character on the first frame, before connecting, and again once the room is joined,
 * when the new one replaces the old.
 */
#include "world/tamsel_city/visit.h"

#include "engine/net/client/network.h"
#include "world/on_foot/follow_cameras.h"
#include "world/tamsel_city/controller.h"

namespace driftline::TamselCity {

void Visit::OnFirstFrame() {
    Spawn();
    Network::Connect();
}

void Visit::OnConnectedToMaster() {
    // Hidden, so that no quick match of the career ends here.
    Network::JoinOrCreateRoom("TamselCity", {.maxPlayers = Count(spawnPoints), .isVisible = false});
}

void Visit::OnJoinedRoom() {
    Spawn();
}

void Visit::Spawn() {
    if (character) {
        character->SetActive(false);
        character->Destroy();
    }
    // Never below 1, so the index cannot turn negative. With four points, players 1 and 5 both get
    // the first; the list must not be empty.
    const int number = std::max(Network::LocalPlayer().number, 1);
    const Vec3 position = spawnPoints.at((number - 1) % spawnPoints.size());
    character = Network::Spawn(templatePath, position, Quat::Yaw(rig->yRotation));
    Controller& controller = *character->Get<Controller>();
    // The names cross over: the controller's X takes the rig's turn about the y axis.
    controller.InputRotationX = rig->yRotation;
    controller.InputRotationY = rig->xRotation;
    rig->PlayerTarget = character;
    boom->pivot = character;
}

}  // namespace driftline::TamselCity

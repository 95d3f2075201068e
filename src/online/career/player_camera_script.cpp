/*
 * Looks the spawn button up in every frame and shows it in single-player mode or for the player's
 * own car; nothing here hides it again.
 */
#include "online/career/player_camera_script.h"

#include "career/saved_progress.h"
#include "engine/scene/find.h"
#include "engine/scene/showing.h"
#include "online/vehicle/netplay_sync.h"

namespace driftline {

void Player_CameraScript::OnFirstFrame() {
    sync = Get<VKTA_NetplaySync>();
}

void Player_CameraScript::OnFrame() {
    SpawnButton = FindObject("SpawnButton");
    const bool alone = !saved::Multiplayer();
    if (alone) {
        ShowIfLinked(traffikBul, true);
    }
    // In multiplayer, a car without a sync component leaves the button as it is.
    if (alone || (sync && sync->isMine)) {
        ShowIfLinked(SpawnButton, true);
    }
}

}  // namespace driftline

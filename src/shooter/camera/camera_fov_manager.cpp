/*
 * Eases the camera's field of view toward a wall-running, running or resting value, chosen each
 * frame from the player's movement. While a weapon is aimed it leaves the view alone.
 */
#include "shooter/camera/camera_fov_manager.h"

#include "shooter/movement/player_movement.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {

void CameraFOVManager::OnFirstFrame() {
    cam = Get<Camera>();
    movement = player->Get<PlayerMovement>();
    weapon = player->Get<WeaponController>();
    // Read before the first Approach, so that it holds the camera's own setting.
    baseFOV = cam->fieldOfView;
}

void CameraFOVManager::OnFrame() {
    if (weapon->IsAimingWeapon()) {
        return;
    }
    if (movement->wallRunning && movement->canWallRun) {
        Approach(movement->wallrunningFOV, movement->fadeInFOVAmount);
    } else if (movement->currentSpeed > movement->walkSpeed && movement->IsMoving()) {
        Approach(movement->runningFOV, movement->fadeInFOVAmount);
    } else {
        Approach(baseFOV, movement->fadeOutFOVAmount);
    }
}

void CameraFOVManager::Approach(float fieldOfView, float rate) {
    // At a rate of 5, a frame of 0.02 seconds closes a tenth of the remaining gap.
    cam->fieldOfView = Lerp(cam->fieldOfView, fieldOfView, Time::Delta() * rate);
}

}  // namespace driftline::fennic

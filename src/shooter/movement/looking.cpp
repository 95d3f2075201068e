// PlayerMovement's view: turning the camera rig, its roll on a wall, and the aim assist.

#include "shooter/effects/easing.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

// Just short of 90 degrees, where yaw and roll would turn about the same axis.
constexpr float steepestPitch = 89.7f;
constexpr float unarmedAssistRange = 40.0f;

/// Degrees rightward and upward. A mouse reports distances, so the frame time has no part in it.
Vec2 LookInput(bool isAiming) {
    using In = InputManager;
    const Vec2 mouse{In::mousex * In::sensitivity_x, In::mousey * In::sensitivity_y};
    const Vec2 stick{In::controllerx * In::controllerSensitivityX,
                     -In::controllery * In::controllerSensitivityY};
    const float factor = isAiming ? In::aimingSensitivityMultiplier : 1.0f;
    return (mouse + stick) * (In::invertedAxis ? -factor : factor) * Time::Step();
}

}  // namespace

void PlayerMovement::Look() {
    const Vec2 turn = LookInput(weapon->isAiming);
    // Yaw is read back from the rig, so a turn made by AssistAim in the last frame is kept. Pitch
    // and roll come from their own fields and overwrite what it did to them.
    desiredX = playerCam->LocalEulerAngles().y + turn.x;
    // Positive pitch looks down, hence the minus. At 89, a downward turn of 5 would give 94 and
    // stops at 89.7.
    xRotation = Clamp(xRotation - turn.y, -steepestPitch, steepestPitch);
    wallRunRotation = Lerp(wallRunRotation, TargetRoll(), Time::Delta() * cameraTiltTransationSpeed);
    playerCam->SetLocalRotation(Quat::Euler(xRotation, desiredX, wallRunRotation));
    // Yaw alone, so that looking up or down does not tilt or weaken the push of walking.
    orientation->SetLocalRotation(Quat::Yaw(desiredX));
    // Searched after the rotation is set, so the cast follows this frame's view.
    FindAssistTarget();
    AssistAim();
}

float PlayerMovement::TargetRoll() const {
    if (!canWallRun || !wallRunning) {
        return 0.0f;
    }
    // The left wall decides when there is one on both sides.
    return wallLeft() ? -wallrunCameraTiltAmount : wallrunCameraTiltAmount;
}

void PlayerMovement::FindAssistTarget() {
    const Ref<SceneObject> eyes = playerCam->Child(0);
    const float range = weapon->weapon ? static_cast<float>(weapon->weapon->bulletRange) : unarmedAssistRange;
    const auto hit = Physics::SphereCast(eyes->Position(), aimAssistSensitivity, eyes->Forward(), range);
    // Only the first thing struck counts, so an enemy behind a wall is no target. Any other hit,
    // or none, clears the last target.
    target = hit && hit->Object().HasTag(tags::enemy) ? &hit->Object() : nullptr;
}

void PlayerMovement::AssistAim() {
    if (!applyAimAssist || !target) {
        return;
    }
    const Vec3 toTarget = target->Position() - Object().Position();
    if (toTarget.Length() <= maximumDistanceToAssistAim) {
        const Quat facing = Object().Rotation() * Quat::FromTo(Object().Forward(), toTarget);
        EaseToward(*playerCam, facing, Time::Delta() * aimAssistSpeed);
    }
}

}  // namespace driftline::fennic

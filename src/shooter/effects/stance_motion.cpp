/*
 * Moves an object with the player's stance. One component tilts it in a crouch, the other shifts
 * and pitches it around a jump. Both pick a target pose in each frame and ease toward it.
 */
#include "shooter/effects/stance_motion.h"

#include "engine/scene/find.h"
#include "shooter/effects/easing.h"
#include "shooter/movement/player_movement.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {

void CrouchTilt::OnFirstFrame() {
    const Ref<SceneObject> body = FindObject(playerObjectName);
    player = body->Get<PlayerMovement>();
    wp = body->Get<WeaponController>();
    origRot = Object().LocalRotation();
    origPos = Object().LocalPosition();
}

void CrouchTilt::OnFrame() {
    crouching = player->isCrouching && !wp->isAiming;
    // The offset adds to the resting position, but tiltRot replaces the resting rotation.
    const Pose target =
        crouching ? Pose{origPos + tiltPosOffset, Quat::Euler(tiltRot)} : Pose{origPos, origRot};
    EaseToward(Object(), target, Time::Delta() * tiltSpeed);
}

void JumpMotion::OnFrame() {
    const float advance = Time::Delta() * evaluationSpeed;
    if (player->HasFooting()) {
        motion = 0.0f;
        motion2 += advance;
        Follow(motion2, 0.0f);
    } else {
        motion2 = 0.0f;
        motion += advance;
        Follow(motion, rotationAmount);
    }
}

void JumpMotion::Follow(float phase, float pitchAmount) {
    const float value = jumpMotion.Evaluate(phase);
    const Pose target{Vec3::up * value * distance, Quat::Euler(value * pitchAmount, 0.0f, 0.0f)};
    // The phase is both the place on the curve and the share of the ease, so the pull starts weak
    // after each change of footing: at an evaluationSpeed of 2, a quarter of a second gives 0.5.
    EaseToward(Object(), target, phase);
}

}  // namespace driftline::fennic

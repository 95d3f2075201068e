/*
 * Drives an object's local pose through the kick curves of the latest shot. Shoot stores the
 * pattern and rewinds the timer; OnFrame then advances the timer, samples the curves and writes
 * the scaled result. The pose is overwritten, not added to, so another motion on the same object
 * would be lost while a kick plays.
 */
#include "shooter/effects/procedural_shot.h"

#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {

void ProceduralShot::Shoot(ShotPatternPtr shot) {
    pattern = std::move(shot);
    timer = 0.0f;
    // A null pattern clears the flag, so OnFrame returns before it reads pattern.
    shoot = pattern != nullptr;
}

void ProceduralShot::OnFrame() {
    if (!shoot || timer >= 1.0f) {
        return;
    }
    // A playSpeed of 4 runs the kick in a quarter of a second; the last step may land a little
    // past 1.
    timer += Time::Delta() * pattern->playSpeed;
    SampleCurves();
    const float travel = weapon->isAiming ? pattern->aimingTranslationMultiplier : 1.0f;
    const float turn = weapon->isAiming ? pattern->aimingRotationMultiplier : 1.0f;
    Object().SetLocalPose({Scaled({x, y, z}, pattern->translationDistance) * travel,
                           Quat::Euler(Scaled({xRot, yRot, zRot}, pattern->rotationDistance) * turn)});
}

void ProceduralShot::SampleCurves() {
    x = pattern->translation.xTranslation.Evaluate(timer);
    y = pattern->translation.yTranslation.Evaluate(timer);
    z = pattern->translation.zTranslation.Evaluate(timer);
    xRot = pattern->rotation.xRotation.Evaluate(timer);
    yRot = pattern->rotation.yRotation.Evaluate(timer);
    zRot = pattern->rotation.zRotation.Evaluate(timer);
}

}  // namespace driftline::fennic

/*
 * Ties a wheel to its scene object: enabling it or changing its parent releases it to look for a
 * body, and disabling it unlinks it and clears its ground, length and spin.
 */
#include "engine/physics/physics_wheel.h"

#include "engine/physics/detail/wheel_set.h"
#include "engine/physics/rigid_body.h"

namespace driftline {

Pose PhysicsWheel::WorldPose() const {
    const Pose& top = Object().WorldPose();
    // The length is negative when the ground is nearer than the radius; the hub then stays at the
    // top.
    const float drop = Clamp(SuspensionLength(), 0.0f, suspensionDistance);
    return {top.ToWorld(Vec3::down * drop), top.rotation * Quat::Euler(spinAngle, steerAngle, 0.0f)};
}

RigidBody* PhysicsWheel::Body() const {
    return GetInParents<RigidBody>();
}

void PhysicsWheel::ConfigureSubSteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    subSteps = {speedThreshold, stepsBelow, stepsAbove};
}

void PhysicsWheel::OnEnable() {
    WheelSet::Release(*this);
}

void PhysicsWheel::OnDisable() {
    bodyLink.Leave();
    hit.reset();
    length.reset();
    spin = 0.0f;
}

void PhysicsWheel::OnParentChanged() {
    WheelSet::Release(*this);
}

}  // namespace driftline

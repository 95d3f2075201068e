/*
 * Hangs a body by its joint from a fixed hinge and pushes it in every physics step. The first
 * frame fetches the body and builds the hinge; from then on each kind of prop supplies its own
 * push through `Drive`.
 */
#include "vehicle/props/crash_props.h"

#include "engine/core/log.h"
#include "engine/physics/configurable_joint.h"

namespace driftline {

void CrashProp::SetAuthoringDefaults() {
    if (!hingePoint) {
        hingePoint = Object().AddChild("Hinge Point");
    }
}

void CrashProp::CreateHinge() {
    SceneObject& hinge = SceneObject::Create("Hinge_" + Object().Name(), hingePoint->WorldPose());
    auto& hingeRigid = hinge.Add<RigidBody>();
    // A kinematic body ignores forces, so the swinging prop cannot drag its hinge away.
    hingeRigid.isKinematic = true;
    hingeRigid.useGravity = false;
    AttachHinge(hingeRigid);
}

void CrashProp::AttachHinge(RigidBody& hingeRigid) {
    auto* joint = Get<ConfigurableJoint>();
    if (joint == nullptr) {
        Log::Info(
            "Configurable Joint of the {} not found! Be sure this gameobject has Configurable Joint with "
            "right config.",
            Object().Name());
        SetEnabled(false);
        return;
    }
    // Automatic anchoring has to be off, or it would replace the anchor set below. Zero places
    // that anchor at the hinge's origin.
    joint->autoConfigureConnectedAnchor = false;
    joint->connectedBody = hingeRigid;
    joint->connectedAnchor = Vec3::zero;
}

void CrashProp::OnFirstFrame() {
    rigid = Get<RigidBody>();
    CreateHinge();
}

void CrashProp::OnPhysicsStep() {
    if (rigid) {
        Drive(*rigid);
    }
}

void VKTA_CrashHammer::Drive(RigidBody& body) const {
    // The sine swings the push between plus and minus `torque * length`. A speed of 2 gives a
    // cycle of about 3.14 seconds.
    body.AddRelativeForce(torque * length * std::sin(Time::Now() * speed), ForceMode::Acceleration);
}

void VKTA_CrashPress::Drive(RigidBody& body) const {
    body.AddRelativeForce(Vec3::up * length * std::sin(Time::Now() * speed), ForceMode::Acceleration);
}

void VKTA_CrashShredder::Drive(RigidBody& body) const {
    body.AddRelativeTorque(direction * force, ForceMode::Acceleration);
}

}  // namespace driftline

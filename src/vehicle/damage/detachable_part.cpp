/*
 * Impulses wear down a part's strength, and the strength decides whether its joint is locked,
 * loose or gone. OnCreate records the joint's settings and the starting strength, and the later
 * steps depend on that record: CheckJoint loosens the joint with it, and OnRepair rebuilds a lost
 * joint from it. A fallen part is hidden by a delayed routine, which a repair has to cancel.
 */
#include "vehicle/damage/detachable_part.h"

#include "engine/core/log.h"
#include "vehicle/car_controller.h"

namespace driftline {
namespace {

constexpr float strengthPerImpulse = 5.0f;

}  // namespace

void VKTA_DetachablePart::SetAuthoringDefaults() {
    if (!COM) {
        COM = Object().AddChild("COM");
    }
    rigid = Object().GetOrAdd<RigidBody>();
    joint = Object().GetOrAdd<ConfigurableJoint>();
    joint->connectedBody = Car().Rigid();
    partCollider = GetInChildren<Collider>();
}

void VKTA_DetachablePart::OnCollision(float impulse) {
    if (!broken) {
        // An impulse of 2 costs 10 points, so a strength of 100 reaches a loosePoint of 50 after
        // impulses totalling 10. The floor of 0 still meets a detachPoint of 0, as the test there
        // is "at or below".
        strength = std::max(0.0f, strength - strengthPerImpulse * impulse);
        CheckJoint();
    }
}

void VKTA_DetachablePart::CheckJoint() {
    if (broken || !joint) {
        return;
    }
    // Tested before looseness, because a strength low enough to shed the part is normally low
    // enough to loosen it too.
    if (isDetachable && strength <= static_cast<float>(detachPoint)) {
        FallOff();
    } else if (IsLoose()) {
        joint->motions = jointProperties.Motions();
    }
}

void VKTA_DetachablePart::OnRepair() {
    // Without this a routine still waiting from the fall would switch the repaired part off again.
    hiding.Stop();
    Object().SetActive(true);
    strength = orgStrength;
    const bool hadFallen = std::exchange(broken, false);
    if (joint) {
        VKTA_Joint::LockPart(*joint);
    } else if (hadFallen) {
        Remount();
    }
}

void VKTA_DetachablePart::GetJointProperties() {
    jointProperties.GetProperties(*joint);
}

void VKTA_DetachablePart::OnCreate() {
    joint = Get<ConfigurableJoint>();
    rigid = Get<RigidBody>();
    orgStrength = strength;
    if (!partCollider) {
        partCollider = GetInChildren<Collider>();
    }
    if (COM && rigid) {
        rigid->SetCenterOfMass(Object().PointToLocal(COM->Position()));
    }
    if (!joint) {
        Log::Warning("Configurable Joint not found for {}!", Object().Name());
        SetEnabled(false);
        return;
    }
    SetJointMassScale();
    // The settings must be read before LockPart overwrites the motions. Otherwise the record would
    // hold a locked joint, and CheckJoint could not loosen the part.
    GetJointProperties();
    if (lockAtStart) {
        VKTA_Joint::LockPart(*joint);
    }
}

void VKTA_DetachablePart::OnFrame() {
    if (!broken && IsLoose() && addTorqueAfterLoose != Vec3::zero) {
        // Grows with the part's own forward speed and turns the other way in reverse.
        rigid->AddRelativeTorque(addTorqueAfterLoose * rigid->LocalVelocity().z);
    }
}

void VKTA_DetachablePart::SetJointMassScale() const {
    joint->connectedMassScale = dontAffectVehiclePhysics ? 0.0f : 1.0f;
}

// The joint lingers until the end of the frame, and a repair before then must not mistake it for a sound one.
void VKTA_DetachablePart::FallOff() {
    broken = true;
    joint->SetEnabled(false);
    joint->Destroy();
    joint = nullptr;
    Object().SetParent(nullptr);
    hiding = StartRoutine(DisablePart(deactiveAfterSeconds));
}

void VKTA_DetachablePart::Remount() {
    joint = Object().Add<ConfigurableJoint>();
    SetJointMassScale();
    jointProperties.SetProperties(*joint);
    // The part takes on the motion of the body it is joined to, so that the new joint does not
    // have to drag it up to a moving car's speed.
    if (const RigidBody* carrier = joint->connectedBody) {
        rigid->velocity = carrier->velocity;
        rigid->angularVelocity = carrier->angularVelocity;
    }
}

Routine VKTA_DetachablePart::DisablePart(float delay) {
    co_await Seconds{delay};
    Object().SetActive(false);
}

}  // namespace driftline

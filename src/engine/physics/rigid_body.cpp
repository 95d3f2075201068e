/*
 * Gathers pushes on a body and tells where the body and its centre of mass are. The Add calls
 * convert each push to its effect over one step and sum it in `pushes`. The BodyProxy exists from
 * OnEnable to OnDisable; without it, or when the body is kinematic, Position and Rotation come
 * from the object.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/simulation.h"

namespace driftline {
namespace {

bool DisregardsMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

Vec3 OverOneStep(Vec3 push, ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? push * Time::Step() : push;
}

// A velocity change of 2 m/s on 1000 kg becomes 2000 N·s, while an impulse stays as it is.
Vec3 ImpulseOf(Vec3 force, ForceMode mode, float mass) {
    return OverOneStep(force, mode) * (DisregardsMass(mode) ? mass : 1.0f);
}

}  // namespace

RigidBody::RigidBody() = default;
// Defined where BodyProxy is complete, which destroying its unique_ptr requires.
RigidBody::~RigidBody() = default;

// One value that is not finite would spoil the whole sum, so such a push is dropped, as is any
// push on a disabled or inactive body.
bool RigidBody::Accepts(Vec3 push) const {
    return IsEnabled() && Object().IsActive() && IsFinite(push);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (Accepts(force)) {
        pushes.impulse += ImpulseOf(force, mode, mass);
    }
}

void RigidBody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    AddForce(Rotation() * localForce, mode);
}

// The point was read from transforms, so its arm is measured there too, where the body may be trailing.
void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (Accepts(force) && IsFinite(worldPoint)) {
        const Vec3 impulse = ImpulseOf(force, mode, mass);
        pushes.impulse += impulse;
        pushes.angularImpulse += Cross(worldPoint - WorldCenterOfMass(), impulse);
    }
}

// Modes that disregard mass are summed apart as changes of spin, so no inertia is needed here.
void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (Accepts(torque)) {
        (DisregardsMass(mode) ? pushes.spinChange : pushes.angularImpulse) += OverOneStep(torque, mode);
    }
}

void RigidBody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    AddTorque(Rotation() * localTorque, mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
    const Vec3 away = WorldCenterOfMass() - origin;
    // Falls off evenly: 5 m away with a radius of 10 leaves half the force, and 10 m or more
    // leaves none. A radius of zero or less gives full force at any distance.
    const float share = radius > 0.0f ? Clamp01(1.0f - away.Length() / radius) : 1.0f;
    // The lift bends only the direction, not the share. A body exactly at the origin with no lift
    // is pushed straight up.
    const Vec3 direction = (away + Vec3::up * lift).Normalized();
    AddForce((direction != Vec3::zero ? direction : Vec3::up) * (force * share), mode);
}

Vec3 RigidBody::CenterOfMass() const {
    if (chosenCenterOfMass || !proxy) {
        return chosenCenterOfMass.value_or(Vec3::zero);
    }
    // Syncing comes before the centroid is read, so that it matches the colliders as they stand
    // now.
    Simulation::Synced();
    return proxy->Shape().Centroid();
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return Object().WorldPose().ToWorld(CenterOfMass());
}

void RigidBody::ResetInertiaTensor() {
    if (proxy) {
        proxy->Shape().MarkRearranged();
    }
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    return velocity + Cross(angularVelocity, worldPoint - WorldCenterOfMass());
}

Vec3 RigidBody::Position() const {
    return proxy && !isKinematic ? proxy->Place().Current().position : Object().Position();
}

Quat RigidBody::Rotation() const {
    return proxy && !isKinematic ? proxy->Place().Current().rotation : Object().Rotation();
}

void RigidBody::Sleep() {
    asleep = true;
    velocity = {};
    angularVelocity = {};
    // Pushes gathered before the call are dropped too, or they would outlast the sleep.
    pushes = {};
}

void RigidBody::OnEnable() {
    proxy = std::make_unique<BodyProxy>(*this);
}

void RigidBody::OnDisable() {
    proxy.reset();
    pushes = {};
    asleep = false;
}

void RigidBody::OnParentChanged() {
    Simulation::Current().MarkHierarchyChanged();
}

}  // namespace driftline

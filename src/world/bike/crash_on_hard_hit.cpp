#include "world/bike/crash_on_hard_hit.h"

#include "engine/physics/rigid_body.h"
#include "world/bike/bike_controll.h"

namespace driftline {
namespace {

/// Radians a second about the bike's length: a head-on stop leaves it balanced on its tyres otherwise.
constexpr float tipOverRate = 1.5f;
/// Degrees from upright beyond which its weight brings it down without help.
constexpr float fallingLean = 40.0f;
/// Seconds at the most, for a bike that something holds upright.
constexpr float longestPush = 1.0f;
constexpr float standingLift = 0.3f;  // Metres, so that the tyres come down on the ground.

/// Level, across the bike, and away from what it hit; to its right when it hit square on.
Vec3 FallingSide(const SceneObject& bike, Vec3 awayFromHit) {
    const Vec3 across = ProjectOnPlane(awayFromHit, bike.Forward()).WithY(0.0f);
    return across.Length() > 0.1f ? across.Normalized() : bike.Right();
}

}  // namespace

void CrashOnHardHit::OnCreate() {
    bike = Get<BikeControll>();
}

// The ground's push is upward, so a landing is no crash however hard it is.
void CrashOnHardHit::OnContactBegin(const Collision& collision) {
    if (!bike || bike->crash || collision.contacts.empty()) {
        return;
    }
    const Vec3 normal = collision.contacts.front().normal;
    const Vec3 level = normal.WithY(0.0f);
    if (Dot(collision.relativeVelocity, level) < hardHit) {
        return;
    }
    bike->crash = true;
    fallingSide = FallingSide(Object(), level);
    pushLeft = longestPush;
    StartRoutine(LieThenStandUp(level.Normalized()));
}

// A single turn at the hit would not do: the hit pitches the bike onto its front tyre, whose grip on the
// ground takes the turn away again within a step or two. So it is kept up until the bike leans far enough to
// fall by itself.
void CrashOnHardHit::OnPhysicsStep() {
    if (pushLeft <= 0.0f) {
        return;
    }
    pushLeft -= Time::Delta();
    const float lean = Angle(Object().Up(), Vec3::up);
    if (!bike->crash || lean > fallingLean) {
        pushLeft = 0.0f;
        return;
    }
    RigidBody& body = *bike->myRigidbody;
    const Vec3 axis = Cross(Object().Up(), fallingSide).Normalized();
    const float rate = Dot(body.angularVelocity, axis);
    if (rate < tipOverRate) {
        body.angularVelocity += axis * (tipOverRate - rate);
    }
}

Routine CrashOnHardHit::LieThenStandUp(Vec3 awayFromHit) {
    co_await Seconds{lyingTime};
    co_await Until([this] { return bike->myRigidbody->velocity.Length() < restingSpeed; });
    StandUp(awayFromHit);
}

void CrashOnHardHit::StandUp(Vec3 awayFromHit) const {
    const Vec3 heading = Object().Forward().WithY(0.0f);
    const Quat upright = heading.Length() > 0.01f ? Quat::Look(heading) : Quat::identity;
    RigidBody& body = *bike->myRigidbody;
    body.velocity = Vec3::zero;
    body.angularVelocity = Vec3::zero;
    Object().SetWorldPose({Object().Position() + awayFromHit * standOff + Vec3::up * standingLift, upright});
    bike->crash = false;
}

}  // namespace driftline

#include "world/bike/crash_on_hard_hit.h"

#include "engine/physics/rigid_body.h"
#include "world/bike/bike_controll.h"

namespace driftline {
namespace {

/// Radians a second about the bike's length: a head-on stop leaves it balanced on its tyres otherwise.
constexpr float tipOverRate = 1.5f;
constexpr float standingLift = 0.3f;  // Metres, so that the tyres come down on the ground.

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
    const float side = Dot(level, Object().Right()) >= 0.0f ? 1.0f : -1.0f;
    bike->myRigidbody->angularVelocity += Object().Forward() * (side * tipOverRate);
    StartRoutine(LieThenStandUp(level.Normalized()));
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

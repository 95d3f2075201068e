/*
 * Takes a body through a physics step, between the fields that the game writes and the Bullet
 * body. Settle takes over transform writes, BeginStep refreshes shape and mass and hands the
 * velocity with its forces to Bullet, EndStep reads the result back, and the Show methods bring it
 * to the transform. For a kinematic body the transform leads, and its velocity is derived from the
 * way it went. Bullet places the centre of mass and BodyPose the body's origin, so poses are
 * converted between the two.
 */
#include "engine/physics/detail/body_proxy.h"

#include "engine/physics/detail/probe.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics.h"

namespace driftline {
namespace {

constexpr float restingSpeed = 0.05f;  ///< Metres and radians a second.
constexpr float lightestMass = 1e-4f;
/// A kinematic body that goes faster has been put somewhere else, and flings nothing.
constexpr float fastestKinematicSpeed = 150.0f;
constexpr float fastestSpeed = 1000.0f;
/// The share of a body's thickness that may not pass through scenery within one step.
constexpr float coreShare = 0.6f;

Vec3 FreeAxes(FrozenAxes frozen) {
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

Vec3 Sane(Vec3 velocity, float limit) {
    const float speedSquared = velocity.LengthSquared();
    if (speedSquared <= Square(limit)) {
        return velocity;
    }
    // NaN fails the comparison above and ends up here, as does a speed whose square overflows;
    // both become a standstill.
    return std::isfinite(speedSquared) ? ClampLength(velocity, limit) : Vec3::zero;
}

// The vector part of a unit quaternion is the axis times the sine of half the angle, so twice that
// is close to the angle for small turns: 0.2 radians gives 0.1997. The sign of w picks the shorter
// way round.
Vec3 TurnBetween(Quat from, Quat to) {
    const Quat turn = to * from.Inverse();
    return Vec3{turn.x, turn.y, turn.z} * (2.0f * Sign(turn.w));
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& body)
    : body(body),
      simulation(Simulation::Current()),
      serial(simulation.NextSerial()),
      pose(body.Object()),
      hadGravity(body.useGravity),
      bullet(1.0f, nullptr, &shape.Bullet()) {
    bullet.setSleepingThresholds(restingSpeed, restingSpeed);
    simulation.Add(*this);
    // Colliders below may have been built as scenery or as part of a body higher up, and this body
    // may now be their nearest.
    Object().ForEachInChildren<Collider>([](Collider& collider) {
        if (ColliderProxy* proxy = ColliderProxy::Of(collider)) {
            proxy->MarkForRebuild();
        }
    });
    Object().ForEachInChildren<PhysicsWheel>(WheelSet::Release);
}

BodyProxy::~BodyProxy() {
    simulation.Remove(*this);
    // Bullet's world keeps a pointer to the body, so it has to leave before the member is
    // destroyed.
    if (bullet.isInWorld()) {
        simulation.dynamics.RemoveBody(bullet);
    }
}

BodyProxy* BodyProxy::Nearest(const SceneObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        // The search starts at the object itself and passes over a RigidBody for which there is no
        // proxy.
        if (BodyProxy* proxy = Of(object->Get<RigidBody>())) {
            return proxy;
        }
    }
    return nullptr;
}

Vec3 BodyProxy::VelocityAt(Vec3 point) const {
    return body.velocity + Cross(body.angularVelocity, point - CenterPose().position);
}

void BodyProxy::Settle() {
    if (body.isKinematic) {
        pose.FollowTransform();
    } else {
        pose.Settle(carrier != nullptr);
    }
}

void BodyProxy::ShowAfterStep() {
    if (!body.isKinematic) {
        pose.ShowSimulated();
    }
}

bool BodyProxy::Interpolates() const {
    // This climbs through dynamic carriers and uses the setting of the first body that has none
    // above it.
    return carrier != nullptr && !carrier->body.isKinematic ? carrier->Interpolates() : body.interpolate;
}

// A body below another one goes by that one's setting, or the two would be drawn apart.
void BodyProxy::ShowBetweenSteps(float fraction) {
    if (!body.isKinematic && Interpolates()) {
        pose.ShowBetweenSteps(fraction);
    }
}

void BodyProxy::BeginStep(float step) {
    // Shape and mass come first, because the centre of mass that places the body below depends on
    // them.
    RefreshShapeAndMass();
    pose.BeginStep();
    const bool moved = pose.TakeMoved();
    if (moved && IsDynamic()) {
        bullet.setCenterOfMassTransform(ToBullet(CenterPose()));
    }
    if (!IsDynamic()) {
        FollowKinematically(step, moved);
    } else if (!StaysAsleep(moved)) {
        // Velocities are limited before the forces, so that a broken value does not spread, and
        // again after them, since pushes can exceed the limit.
        body.velocity = Sane(body.velocity, fastestSpeed);
        body.angularVelocity = Sane(body.angularVelocity, body.maxAngularVelocity);
        BodyMotion motion = MotionWithForces(step);
        wheels.Carry(*this, motion, step);
        bullet.setLinearVelocity(ToBullet(Sane(motion.linear, fastestSpeed)));
        bullet.setAngularVelocity(ToBullet(Sane(motion.angular, body.maxAngularVelocity)));
        bullet.setLinearFactor(ToBullet(FreeAxes(body.frozenPosition)));
        bullet.setInvInertiaDiagLocal(ToBullet(motion.inverseInertia));
        // Bullet derives its world inertia from the diagonal and the rotation, and would otherwise
        // go on using the old one.
        bullet.updateInertiaTensor();
    }
    // For a dynamic body this is still without the gravity and pushes of this step, which went to
    // Bullet only.
    velocityBeforeStep = body.velocity;
    // Pushes last for one step, and those on a kinematic body are dropped here rather than saved
    // up.
    body.pushes = {};
}

void BodyProxy::RefreshShapeAndMass() {
    const BodyShape::Change change = shape.Refresh(body.chosenCenterOfMass);
    const Solidity wanted = riding             ? Solidity::Ghost
                            : body.isKinematic ? Solidity::Kinematic
                                               : Solidity::Dynamic;
    const bool reenters = change == BodyShape::Change::Replaced || wanted != solidity;
    const float mass = IsDynamic() ? std::max(body.mass, lightestMass) : 0.0f;
    // The body leaves the world while its old shape is still set, and returns below with the new
    // shape and solidity.
    if (reenters && bullet.isInWorld()) {
        simulation.dynamics.RemoveBody(bullet);
        body.asleep = false;
    }
    // The inverse mass reveals a mass that the game has changed. Only a dynamic body gets that
    // far, so the division never meets the 0 of the others.
    if (reenters || change != BodyShape::Change::None ||
        (IsDynamic() && bullet.getInvMass() != 1.0f / mass)) {
        bullet.setMassProps(mass, ToBullet(shape.InertiaPerKilogram() * mass));
        // setMassProps works out the inverse inertia for all axes, so the frozen ones have to be
        // set to 0 again.
        bullet.setInvInertiaDiagLocal(ToBullet(IsDynamic() ? InverseInertia() : Vec3::zero));
        bullet.setCenterOfMassTransform(ToBullet(CenterPose()));
    }
    if (reenters) {
        solidity = wanted;
        bullet.setCollisionShape(&shape.Bullet());
        simulation.dynamics.AddBody(bullet, solidity);
    } else if (change == BodyShape::Change::Rearranged) {
        simulation.dynamics.UpdateBounds(bullet);
    }
}

void BodyProxy::FollowKinematically(float step, bool moved) {
    if (body.isKinematic) {
        // Unless the refresh has just placed it, Bullet still has the body where the last step
        // left it. With a step of 0.02 s, 0.1 m of travel gives 5 m/s; 4 m would give 200 m/s and
        // counts as a jump without speed.
        const Pose from = FromBullet(bullet.getCenterOfMassTransform());
        const Pose to = CenterPose();
        const Vec3 velocity = (to.position - from.position) / step;
        const bool travels = moved && velocity.LengthSquared() < Square(fastestKinematicSpeed);
        body.velocity = travels ? velocity : Vec3::zero;
        body.angularVelocity = travels ? TurnBetween(from.rotation, to.rotation) / step : Vec3::zero;
        wheels.Feel(*this);
    }
    bullet.setCenterOfMassTransform(ToBullet(CenterPose()));
    bullet.setLinearVelocity(ToBullet(body.velocity));
    bullet.setAngularVelocity(ToBullet(body.angularVelocity));
    // The state is forced because Bullet's plain setter does not leave DISABLE_DEACTIVATION.
    bullet.forceActivationState(moved && !riding ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

bool BodyProxy::StaysAsleep(bool moved) {
    // The exchange stores the new setting at once, so a switch counts as a disturbance for one
    // step. Without it, a sleeper would hang in the air when gravity came on.
    const bool gravityChanged = std::exchange(hadGravity, body.useGravity) != body.useGravity;
    const bool disturbed = moved || gravityChanged || body.pushes != RigidBody::Pushes{} || !wheels.IsEmpty();
    // EndStep zeroes the velocity of a sleeper, so anything else found here was written since and
    // wakes it.
    const bool moving = body.velocity != Vec3::zero || body.angularVelocity != Vec3::zero;
    if (body.asleep && !disturbed && !moving) {
        bullet.forceActivationState(ISLAND_SLEEPING);
        bullet.setLinearVelocity({0, 0, 0});
        bullet.setAngularVelocity({0, 0, 0});
        return true;
    }
    body.asleep = false;
    // The timer restarts only for these cases. A body that is merely moving keeps its count, or it
    // could never come to rest.
    if (disturbed || !bullet.isActive() || bullet.getActivationState() == DISABLE_DEACTIVATION) {
        bullet.forceActivationState(ACTIVE_TAG);
        bullet.setDeactivationTime(0.0f);
    }
    return false;
}

Vec3 BodyProxy::InverseInertia() const {
    return Unscaled(FreeAxes(body.frozenRotation),
                    shape.InertiaPerKilogram() * std::max(body.mass, lightestMass));
}

BodyMotion BodyProxy::MotionWithForces(float step) const {
    const float mass = std::max(body.mass, lightestMass);
    const Vec3 freeToMove = FreeAxes(body.frozenPosition);
    BodyMotion motion{.center = CenterPose(),
                      .mass = mass,
                      .inverseMass = freeToMove / mass,
                      .inverseInertia = InverseInertia()};

    const Vec3 fall = body.useGravity ? Physics::gravity * step : Vec3::zero;
    const Vec3 linear = body.velocity + fall + body.pushes.impulse / mass;
    // Drag takes off a share of the speed: 0.5 over 0.02 s keeps 99%. From 50 upward the factor
    // stays at 0 instead of turning the motion round.
    motion.linear = Scaled(linear, freeToMove) * Clamp01(1.0f - body.drag * step);

    Vec3 angular =
        body.angularVelocity + body.pushes.spinChange + motion.SpinChange(body.pushes.angularImpulse);
    if (body.frozenRotation != FrozenAxes{}) {
        const Quat rotation = motion.center.rotation;
        // Frozen rotation is about the body's own axes, so the spin is turned into its space,
        // masked and turned back.
        angular = rotation * Scaled(rotation.Inverse() * angular, FreeAxes(body.frozenRotation));
    }
    motion.angular = angular * Clamp01(1.0f - body.angularDrag * step);
    return motion;
}

void BodyProxy::EndStep() {
    // A sleeper that nothing woke keeps its pose. One that falls asleep in this step still passes
    // once, to store its last pose and zero its velocity.
    if (!IsDynamic() || (body.asleep && !bullet.isActive())) {
        return;
    }
    body.asleep = !bullet.isActive();
    body.velocity = body.asleep ? Vec3::zero : FromBullet(bullet.getLinearVelocity());
    body.angularVelocity = body.asleep ? Vec3::zero : FromBullet(bullet.getAngularVelocity());
    const Pose start = pose.Simulated();
    pose.Advance(Compose(FromBullet(bullet.getCenterOfMassTransform()), {-shape.CenterOfMass()}));
    HoldBackFromTunnelling(start);
}

// The body is left where its core meets the obstacle, with its speed; the next step finds the contact there.
void BodyProxy::HoldBackFromTunnelling(const Pose& start) {
    const ColliderProxy* solid = shape.LargestSolid();
    if (solid == nullptr) {
        return;
    }
    // Shorter ways than this are not checked: a box 0.2 m thick has a core radius of 0.06 m and
    // may move that far unchecked.
    const float radius = Smallest(solid->Shape().LocalBounds().extents) * coreShare;
    const Vec3 from = start.ToWorld(solid->PoseOnBody().position);
    const Vec3 way = pose.Simulated().ToWorld(solid->PoseOnBody().position) - from;
    const float length = way.Length();
    if (length <= radius) {
        return;
    }
    const btSphereShape ball(radius);
    const Probe core(ball, {from});
    float reach = length;
    simulation.index.Within(Swept(core.WorldBounds(), way), Among::Solids, [&](const ColliderProxy& other) {
        const bool fixed =
            other.Body() != nullptr ? other.Body()->solidity == Solidity::Kinematic : !other.IsMover();
        // Only scenery and kinematic bodies hold the body back. Those that the core already
        // overlaps at the start are left out, or it could be held inside them.
        if (fixed && simulation.filter.Allows(solid->Owner(), other.Owner()) && !core.Overlaps(other)) {
            const std::optional<SurfacePoint> hit = core.Sweep(other, way / length, reach);
            // Every hit shortens the reach for the sweeps after it, so the nearest obstacle
            // decides.
            reach = hit ? hit->distance : reach;
        }
    });
    if (reach < length) {
        // Only the position is taken back: with a way of 2 m and a hit at 0.5 m, it returns by 1.5
        // m and keeps its new rotation.
        pose.Advance({pose.Simulated().position - way * (1.0f - reach / length), pose.Simulated().rotation});
        bullet.setCenterOfMassTransform(ToBullet(CenterPose()));
    }
}

}  // namespace driftline

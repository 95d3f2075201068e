#include "engine/physics/detail/joint_proxy.h"

#include "engine/physics/detail/simulation.h"

namespace driftline {
namespace {

/// The share of a joint's error that one step mends.
constexpr float errorCorrection = 0.5f;
constexpr int solverIterations = 20;
/// Anchors that are farther apart were not pulled there: one of the bodies has been put somewhere else.
constexpr float widestGap = 2.0f;

struct Range {
    float low = 0.0f;
    float high = 0.0f;
    float bounciness = 0.0f;

    float Width() const { return low > high ? infinity : high - low; }
};

// To Bullet a range whose ends are crossed is free.
Range RangeOf(JointMotion motion, Range limited) {
    if (motion == JointMotion::Limited) {
        return limited;
    }
    return motion == JointMotion::Free ? Range{1.0f, -1.0f} : Range{};
}

Range EitherWay(const SoftLimit& limit, float unit) {
    return {-std::abs(limit.limit) * unit, std::abs(limit.limit) * unit, limit.bounciness};
}

// Bullet counts a joint's angles the other way round.
Range TwistRange(const JointLimits& limits) {
    // Limits of -20 and 70 degrees become -70 to 20. Sorting them keeps swapped limits from
    // crossing, which would free the axis.
    const auto [low, high] = std::minmax(limits.lowAngularX.limit, limits.highAngularX.limit);
    return {-high * degreesToRadians, -low * degreesToRadians,
            std::max(limits.lowAngularX.bounciness, limits.highAngularX.bounciness)};
}

std::array<Range, 6> RangesOf(const JointMotions& motions, const JointLimits& limits) {
    const Range linear = EitherWay(limits.linear, 1.0f);
    return {RangeOf(motions.x, linear),
            RangeOf(motions.y, linear),
            RangeOf(motions.z, linear),
            RangeOf(motions.angularX, TwistRange(limits)),
            RangeOf(motions.angularY, EitherWay(limits.angularY, degreesToRadians)),
            RangeOf(motions.angularZ, EitherWay(limits.angularZ, degreesToRadians))};
}

// The middle one of three Euler angles cannot pass a right angle, so that is the one with the least room.
RotateOrder OrderFor(const Range& x, const Range& y, const Range& z) {
    // The middle letter of the order names the middle angle. With x free, y within 30 degrees and
    // z within 40 either way, y has the least room and RO_XYZ is taken.
    if (z.Width() <= x.Width() && z.Width() <= y.Width()) {
        return RO_XZY;
    }
    return x.Width() <= y.Width() ? RO_ZXY : RO_XYZ;
}

Quat FrameOfAxes(Vec3 axis, Vec3 secondaryAxis) {
    const Vec3 x = axis.Normalized() != Vec3::zero ? axis.Normalized() : Vec3::right;
    // A secondary axis along x, or of no length, gives no z, and then the turn that brings right
    // onto x has to do. Axis 1, 0, 0 with 0, 1, 0 gives z as 0, 0, 1.
    const Vec3 z = Cross(x, secondaryAxis).Normalized();
    return z != Vec3::zero ? Quat::Look(z, Cross(z, x)) : Quat::FromTo(Vec3::right, x);
}

btTransform AroundCenterOfMass(BodyProxy* body, const Pose& frame) {
    // Bullet places a body by its centre of mass, while the frames here are counted from the
    // body's own origin.
    const Vec3 center = body != nullptr ? body->Shape().CenterOfMass() : Vec3::zero;
    return ToBullet(Pose{frame.position - center, frame.rotation});
}

}  // namespace

void JointProxy::Enable() {
    Simulation::Current().joints.Append(listLink);
}

void JointProxy::Disable() {
    Untie();
    listLink.Leave();
}

void JointProxy::Forget(const BodyProxy& body) {
    if (link.own == &body || link.connected == &body) {
        Untie();
    }
}

void JointProxy::Refresh() {
    BodyProxy* own = BodyProxy::Of(joint.Get<RigidBody>());
    BodyProxy* connected = BodyProxy::Of(joint.connectedBody);
    if (own == nullptr || own == connected || (joint.connectedBody && connected == nullptr)) {
        Untie();
        return;
    }
    const Link wanted{WantedHold(*own, connected), own, connected, joint.motions, joint.limits};
    const bool remounted = mounting != WantedMounting();
    // A body that was held by nothing, say because it was kinematic, may have moved since the rest
    // pose was captured, so a joint to the world takes hold of it where it is now.
    const bool takesHoldOfWorld = connected == nullptr && link.own != nullptr && link.hold == Hold::Nothing;
    if (remounted || (takesHoldOfWorld && wanted.hold != Hold::Nothing)) {
        mounting = WantedMounting();
        CaptureRestPose(*own, connected);
    }
    if (remounted || wanted != link) {
        // Untie works on the old link, so it comes before the new one is stored.
        Untie();
        link = wanted;
        Tie();
    }
    CatchUpWithTeleport();
}

// The solver would close such a gap within a few steps, and fling both bodies away.
void JointProxy::CatchUpWithTeleport() {
    if (link.hold != Hold::Mutual || link.connected == nullptr || !IsPinned() || !link.own->IsDynamic()) {
        return;
    }
    const Vec3 anchor = link.own->Place().Simulated().ToWorld(ownFrame.position);
    if (Distance(anchor, ConnectedFrameInWorld().position) > widestGap) {
        MoveToRestPose();
        link.own->Object().SetWorldPose(link.own->Place().Simulated());
        link.own->Place().NoteWrites();
        link.own->Settle();
    }
}

JointProxy::Mounting JointProxy::WantedMounting() const {
    return {joint.connectedBody ? joint.connectedBody.Id() : Identity{}, joint.anchor, joint.axis,
            joint.secondaryAxis,
            joint.autoConfigureConnectedAnchor ? std::nullopt : std::optional(joint.connectedAnchor)};
}

JointProxy::Hold JointProxy::WantedHold(const BodyProxy& own, const BodyProxy* connected) const {
    // A connectedMassScale of 0 or less means that the connected body feels nothing of the joint.
    // A kinematic own body still gets Mutual if the other is dynamic, because it can then pull
    // that one.
    const bool oneWay = connected != nullptr && joint.connectedMassScale <= 0.0f;
    const bool pullsConnected = connected != nullptr && !oneWay && connected->IsDynamic();
    if (joint.motions == JointMotions::All(JointMotion::Free) ||
        (own.Owner().isKinematic && !pullsConnected)) {
        return Hold::Nothing;
    }
    if (!oneWay) {
        return Hold::Mutual;
    }
    return joint.motions == JointMotions::All(JointMotion::Locked) ? Hold::Ride : Hold::OneWay;
}

void JointProxy::CaptureRestPose(BodyProxy& own, BodyProxy* connected) {
    const Pose& ownPose = own.Place().Simulated();
    const Quat axes = FrameOfAxes(joint.axis, joint.secondaryAxis);
    ownFrame = {Scaled(joint.anchor, own.Object().WorldScale()),
                joint.configuredInWorldSpace ? ownPose.rotation.Inverse() * axes : axes};
    // With own at 0, 2, 0 and an anchor of 0, 1, 0, unscaled and unturned, the joint sits at 0, 3,
    // 0 in the world. A connected body at 0, 1, 0, unturned too, has it at 0, 2, 0.
    connectedFrame = Compose(ownPose, ownFrame);
    if (connected != nullptr) {
        connectedFrame = RelativeTo(connected->Place().Simulated(), connectedFrame);
    }
    if (!joint.autoConfigureConnectedAnchor) {
        const Vec3 scale = connected != nullptr ? connected->Object().WorldScale() : Vec3::one;
        // Only the position is replaced. The rotation stays as captured, so the angle between the
        // two at that moment is the joint's zero.
        connectedFrame.position = Scaled(joint.connectedAnchor, scale);
    }
}

void JointProxy::Tie() {
    if (link.hold == Hold::Nothing) {
        return;
    }
    SetTouchingIgnored(true);
    if (link.hold == Hold::Ride) {
        link.own->riding = true;
        return;
    }
    if (link.hold == Hold::OneWay || link.connected == nullptr) {
        standIn = std::make_unique<btRigidBody>(0.0f, nullptr, &noShape);
        Simulation::Current().dynamics.AddBody(*standIn, Solidity::Ghost);
        standIn->forceActivationState(ISLAND_SLEEPING);
    }
    BuildConstraint();
}

void JointProxy::Untie() {
    Dynamics& dynamics = Simulation::Current().dynamics;
    if (constraint) {
        dynamics.RemoveConstraint(*constraint);
        constraint.reset();
    }
    if (standIn) {
        dynamics.RemoveBody(*standIn);
        standIn.reset();
    }
    if (link.hold != Hold::Nothing) {
        SetTouchingIgnored(false);
        link.own->riding = false;
        // A body that fell asleep while the joint held it would otherwise stay hanging.
        link.own->Owner().WakeUp();
    }
    link = {};
}

void JointProxy::SetTouchingIgnored(bool ignored) const {
    if (link.connected != nullptr) {
        link.own->Bullet().setIgnoreCollisionCheck(&link.connected->Bullet(), ignored);
        Simulation::Current().dynamics.ForgetContacts(link.own->Bullet());
    }
}

void JointProxy::BuildConstraint() {
    const std::array<Range, 6> ranges = RangesOf(link.motions, link.limits);
    // The identity frames only fill the place until BeginStep sets the real ones, so BeginStep
    // must run before the next solve.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        standIn ? *standIn : link.connected->Bullet(), link.own->Bullet(), btTransform::getIdentity(),
        btTransform::getIdentity(), OrderFor(ranges[3], ranges[4], ranges[5]));
    for (int i = 0; i < Count(ranges); ++i) {
        constraint->setLimit(i, ranges[i].low, ranges[i].high);
        constraint->setBounce(i, ranges[i].bounciness);
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, errorCorrection, i);
    }
    constraint->setOverrideNumSolverIterations(solverIterations);
    Simulation::Current().dynamics.AddConstraint(*constraint);
}

void JointProxy::BeginStep() {
    if (!constraint) {
        return;
    }
    if (link.connected != nullptr) {
        const btRigidBody& connected = link.connected->Bullet();
        if (standIn) {
            standIn->setCenterOfMassTransform(connected.getCenterOfMassTransform());
            standIn->setLinearVelocity(connected.getLinearVelocity());
            standIn->setAngularVelocity(connected.getAngularVelocity());
        }
        if (connected.isActive() && (standIn || !link.connected->IsDynamic())) {
            link.own->Bullet().activate();
        }
    }
    constraint->setEnabled(link.own->IsDynamic() || (!standIn && link.connected->IsDynamic()));
    constraint->setFrames(AroundCenterOfMass(link.connected, connectedFrame),
                          AroundCenterOfMass(link.own, ownFrame));
}

Pose JointProxy::ConnectedFrameInWorld() const {
    return Compose(link.connected->Place().Simulated(), connectedFrame);
}

bool JointProxy::IsPinned() const {
    const JointMotions& motions = link.motions;
    return motions.x == JointMotion::Locked && motions.y == JointMotion::Locked &&
           motions.z == JointMotion::Locked;
}

void JointProxy::MoveToRestPose() const {
    // RelativeTo(ownFrame, Pose{}) is the inverse of ownFrame: a joint at 0, 3, 0 and an anchor of
    // 0, 1, 0 put an unturned body at 0, 2, 0. The velocity is read after the move, for the new
    // centre of mass.
    link.own->Place().Advance(Compose(ConnectedFrameInWorld(), RelativeTo(ownFrame, Pose{})));
    link.own->Owner().velocity = link.connected->VelocityAt(link.own->CenterPose().position);
    link.own->Owner().angularVelocity = link.connected->Owner().angularVelocity;
}

// A stand-in knows nothing of a crash within the step, so a body on one is put back on its anchor afterwards.
void JointProxy::EndStep() {
    BodyProxy* own = link.own;
    if (link.hold == Hold::Ride) {
        MoveToRestPose();
    } else if (link.hold == Hold::OneWay && IsPinned() && !own->Owner().IsSleeping()) {
        const Quat rotation = own->Place().Simulated().rotation;
        // Only the position is mended, and the rotation is left as the solver made it. With the
        // joint at 0, 3, 0 and the body upside down, the anchor 0, 1, 0 turns to 0, -1, 0 and the
        // body goes to 0, 4, 0.
        own->Place().Advance({ConnectedFrameInWorld().position - rotation * ownFrame.position, rotation});
        // Bullet has its own copy of the pose and would otherwise start the next step from the old
        // place.
        own->Bullet().setCenterOfMassTransform(ToBullet(own->CenterPose()));
    }
}

}  // namespace driftline

/*
 * Exercises the configurable joint, from a single crate held to the world up to a trailer towed by
 * a wheeled car. Join adds the joint to one body and links it to another, or to the world when
 * given null. The tests then set anchors, limits and mass scales on the returned joint before
 * running steps. Several also change motions, connections or poses while the simulation runs,
 * since a joint has to take up such changes without being rebuilt.
 */
#include "engine/physics/configurable_joint.h"
#include "engine/physics/physics_test.h"
#include "support/wheel_rig.h"

namespace driftline {
namespace {

using Joint = WorldTest;

constexpr JointMotions locked = JointMotions::All(JointMotion::Locked);

ConfigurableJoint& Join(RigidBody& body, RigidBody* connected, JointMotions motions) {
    ConfigurableJoint& joint = body.Object().Add<ConfigurableJoint>();
    joint.connectedBody = connected;
    joint.motions = motions;
    return joint;
}

TEST_F(Joint, HoldsToTheWorldUntilEveryMotionIsFree) {
    RigidBody& crate = AddCrate({1, 2, 3});
    ConfigurableJoint& joint = Join(crate, nullptr, locked);
    joint.motions.y = JointMotion::Limited;
    joint.limits.linear.limit = 0.5f;
    RunSeconds(4);
    // Only y has play, half a metre of it, so gravity pulls the crate from 2 down to 1.5 and
    // leaves x and z where they were.
    EXPECT_TRUE(IsNear(crate.Position(), {1, 1.5f, 3}, 0.02f));
    // Empty motions mean that all are free. The crate has hung still for seconds by now and must
    // begin to fall all the same.
    joint.motions = {};
    RunSeconds(1);
    EXPECT_LT(crate.Position().y, -2.0f);
}

TEST_F(Joint, AHingeStopsAtEachOfItsLimits) {
    for (const Vec3 axis : {Vec3::right, Vec3::up, Vec3::back}) {
        Restart();
        RigidBody& door = AddFloatingCrate({});
        ConfigurableJoint& joint = Join(door, nullptr, locked);
        joint.axis = axis;
        joint.motions.angularX = JointMotion::Limited;
        joint.limits.lowAngularX.limit = -20.0f;
        joint.limits.highAngularX.limit = 110.0f;
        for (const float limit : {110.0f, -20.0f}) {
            // Torque lasts for one step, so it is added again each time. In 3 s it would turn a
            // free door far beyond the 130 degrees between the limits, so the door is still being
            // pressed against its stop when the angle is checked.
            for (int step = 0; step < 150; ++step) {
                door.AddTorque(axis * Sign(limit) * 3.0f, ForceMode::Acceleration);
                RunSteps(1);
            }
            EXPECT_TRUE(IsNear(door.Rotation(), Quat::AngleAxis(limit, axis), 1.5f));
        }
    }
}

TEST_F(Joint, APendulumSwingsFromAKinematicHinge) {
    RigidBody& hinge = SceneObject::Create("Hinge", {{0, 5, 0}}).Add<RigidBody>();
    hinge.isKinematic = true;
    RigidBody& hammer = AddCrate({0, 5, 3});
    ConfigurableJoint& joint = Join(hammer, &hinge, locked);
    joint.motions.angularX = JointMotion::Free;
    // In the hammer's own space this point is 3 m behind it, which is the hinge's position at (0,
    // 5, 0).
    joint.anchor = {0, 0, -3};
    joint.autoConfigureConnectedAnchor = false;
    EXPECT_TRUE(RunUntil([&] { return hammer.Position().z < -2.0f; }, 3));
    EXPECT_NEAR(Distance(hammer.Position(), {0, 5, 0}), 3.0f, 0.05f);
    // The joint still refers to this body. The second that follows has no expectation of its own
    // and only has to run through.
    hinge.Object().Destroy();
    RunSeconds(1);
}

TEST_F(Joint, APanelGoesWithItsCarUnfeltLockedOrLoose) {
    for (const bool loose : {false, true}) {
        SCOPED_TRACE(loose);
        Restart();
        // The wall reaches up to y = 0.25, so it stops the car but passes beneath the panel, whose
        // underside is at 0.45.
        AddBlock("Wall", {0, 0, 20}, {9, 0.5f, 1});
        RigidBody& car = AddFloatingCrate({});
        car.interpolate = true;
        car.frozenRotation = FrozenAxes::All();
        RigidBody& panel = AddBoxCollider(car.Object().AddChild("Panel", {0, 0.5f, 0}), {1, 0.1f, 1})
                               .Object()
                               .Add<RigidBody>();
        panel.mass = 50.0f;
        ConfigurableJoint& joint = Join(panel, &car, locked);
        // With a scale of zero the car does not feel the panel, although the panel weighs 50 times
        // as much.
        joint.connectedMassScale = 0.0f;
        joint.motions.angularY = loose ? JointMotion::Free : JointMotion::Locked;
        car.velocity = {0, 0, 25};
        for (int frame = 0; frame < 90; ++frame) {
            if (frame == 70) {
                // By frame 70 the wall has stopped the car, so it stays where it is put. The panel
                // has to arrive with it in the same frame.
                car.Object().SetWorldPose({{50, 0, 0}, Quat::Yaw(90)});
            }
            RunFrames(1);
            ASSERT_TRUE(IsNear(panel.Object().LocalPosition(), {0, 0.5f, 0}, 0.005f)) << frame;
        }
        EXPECT_TRUE(IsNear(car.Position(), {50, 0, 0}, 0.05f));

        joint.Destroy();
        panel.Object().SetParent(nullptr);
        // This takes the panel clear of the car, which it would otherwise rest on instead of
        // falling.
        panel.Object().Move({0, 0, 3});
        RunSeconds(1);
        EXPECT_LT(panel.Position().y, -3.0f);
    }
}

TEST_F(Joint, LockingBringsALoosePanelBackToItsRestPose) {
    RigidBody& car = AddFloatingCrate({});
    RigidBody& hood = AddCrate({0, 0, 1});
    ConfigurableJoint& joint = Join(hood, &car, locked);
    joint.connectedMassScale = 0.0f;
    joint.anchor = {0, 0, -0.5f};
    joint.motions.angularX = JointMotion::Free;
    RunSeconds(0.4f);
    EXPECT_LT(hood.Position().y, -0.2f);
    // Locking returns to the pose the joint was made in, not to the one the hood has sunk to, and
    // does so within one step.
    joint.motions = locked;
    RunSteps(1);
    EXPECT_TRUE(IsNear(hood.Position(), {0, 0, 1}));
}

TEST_F(Joint, ATrailerIsFeltAndFollowsRoundACircle) {
    AddGround();
    const WheelRig car;
    const WheelRig trailer(Pose{{0, 0, -5.5f}});
    // These two wheels get no sideways friction, so they do not resist when the trailer is pulled
    // round.
    trailer.wheels[0]->sidewaysFriction.stiffness = trailer.wheels[1]->sidewaysFriction.stiffness = 0.0f;
    ConfigurableJoint& joint = Join(trailer.body, nullptr, {});
    // The anchor is halfway between the rigs, 2.75 m ahead of the trailer and as far behind the
    // car. The joint stays free for five steps so that both can settle on their wheels first.
    joint.anchor = {0, 0.5f, 2.75f};
    RunSteps(5);
    joint.connectedBody = car.body;
    joint.motions = locked;
    joint.motions.angularX = joint.motions.angularY = JointMotion::Free;
    car.Drive(400);
    RunSeconds(4);
    EXPECT_NEAR(trailer.body.velocity.z, 3.15f, 0.2f);

    car.Drive(100);
    car.Steer(20);
    // A forward z below -0.95 means that the trailer has turned to within about 18 degrees of the
    // opposite direction.
    EXPECT_TRUE(RunUntil([&] { return trailer.object.Forward().z < -0.95f; }, 20));
    EXPECT_TRUE(
        IsNear(trailer.object.PointToWorld(joint.anchor), car.object.PointToWorld({0, 0.5f, -2.75f}), 0.03f));

    // The car faces along x after the jump, so the trailer belongs 5.5 m behind it, at x = 294.5.
    // Rolling, spin and drive are cleared so that the car stays put meanwhile.
    car.object.SetWorldPose({{300, 0, 0}, Quat::Yaw(90)});
    car.Roll(0);
    car.body.angularVelocity = {};
    car.Drive(0);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(trailer.object.Position(), {294.5f, 0, 0}, 0.5f));
}

}  // namespace
}  // namespace driftline

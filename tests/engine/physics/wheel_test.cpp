/*
 * Puts a four-wheeled test car on flat, sloping and obstructed ground and compares its load, slip,
 * braking and steering with figures from simple mechanics. A typical test adds ground, builds a
 * WheelRig, sets it off through Roll, Drive, Brake or Steer, steps the world and then reads the
 * wheels, body and object. Where a test loops over cases, each pass begins with Restart and builds
 * ground and rig again, so no motion carries over.
 */
#include "engine/core/random.h"
#include "engine/physics/physics_test.h"
#include "engine/scene/template.h"
#include "support/wheel_rig.h"

namespace driftline {
namespace {

using Wheel = WorldTest;

TEST_F(Wheel, RestsAtHalfTravelWithoutCreepingAndSharesTheLoadByPlace) {
    AddGround();
    const Vec3 start{300, 0, -200};
    const WheelRig rig({start, Quat::Yaw(30)});
    rig.body.SetCenterOfMass({0.0f, 0.45f, 0.26f});
    RunSeconds(30);

    EXPECT_TRUE(IsNear(rig.object.Position(), start, 0.002f));
    for (int i = 0; i < 4; ++i) {
        const PhysicsWheel& wheel = *rig.wheels[i];
        // The centre of mass sits 0.26 m ahead of the middle of a 2.6 m wheelbase, so the front
        // axle carries 0.5 + 0.26 / 2.6 = 0.6 of the weight: 0.3 for each front wheel and 0.2 for
        // each rear one.
        const float share = i < 2 ? 0.3f : 0.2f;
        EXPECT_NEAR(wheel.GroundHit()->force, share * WheelRig::mass * 9.81f, 10.0f);
        EXPECT_NEAR(wheel.SuspensionLength(), 0.1f, 0.001f);
        EXPECT_NEAR(wheel.WorldPose().position.y, WheelRig::radius, 0.001f);
    }
}

TEST_F(Wheel, HoldsOnASlopeWhenLockedAndRollsWhenReleased) {
    for (const float heading : {0.0f, 45.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(heading);
        Restart();
        const Quat slope = Quat::Euler(10, 0, 0);
        AddGround(slope);
        const WheelRig rig({{}, slope * Quat::Yaw(heading)});
        rig.wheels[2]->brakeTorque = rig.wheels[3]->brakeTorque = 3000.0f;
        RunSeconds(3);
        const Vec3 parked = rig.object.Position();
        RunSeconds(30);
        EXPECT_LT(Distance(rig.object.Position(), parked), 0.01f);

        rig.Brake(0);
        RunSeconds(3);
        // At 90 degrees the car stands across the slope and its free wheels cannot roll downhill;
        // at the other headings it must move more than 2 m.
        EXPECT_EQ(Distance(rig.object.Position(), parked) > 2.0f, heading != 90.0f);
    }
}

TEST_F(Wheel, RunsStraightAndAcceleratesByItsTorque) {
    AddGround();
    const WheelRig rig(Pose{{0, 0, -900}});
    rig.Drive(400);
    RunSeconds(2);
    // A wheel counts as a solid disc with inertia ½mr², which resists at the tread like another ½m
    // of mass. The 800 N·m below are 400 on each of two driven wheels.
    const float inertialMass = WheelRig::mass + 4 * 0.5f * rig.wheels[0]->mass;
    EXPECT_NEAR(rig.body.velocity.z, 2 * (800 / WheelRig::radius) / inertialMass, 0.1f);

    RunSeconds(35);
    EXPECT_GT(rig.object.Position().z, 0.0f);
    EXPECT_NEAR(rig.object.Position().x, 0.0f, 0.5f);
}

TEST_F(Wheel, ReportsSlipWithItsSigns) {
    struct Case {
        const char* name;
        float speed, sideSpeed, motor, brake, forwardSlip, sidewaysSlip;
    };
    const Case cases[] = {
        {.name = "rolling", .speed = 20},
        {.name = "wheelspin", .speed = 2, .motor = 20000, .forwardSlip = 0.95f},
        {.name = "reverse wheelspin", .speed = -2, .motor = -20000, .forwardSlip = -0.95f},
        {.name = "locked", .speed = 20, .brake = 20000, .forwardSlip = -1},
        {.name = "sliding right", .speed = 20, .sideSpeed = 10, .sidewaysSlip = 0.66f},
        {.name = "sliding left in reverse", .speed = -20, .sideSpeed = -10, .sidewaysSlip = -0.66f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddGround();
        // With this heading, slip measured along the world's axes instead of the car's would give
        // wrong values.
        const WheelRig rig({{}, Quat::Yaw(120)});
        rig.Roll(c.speed);
        rig.body.velocity += rig.object.Right() * c.sideSpeed;
        rig.Drive(c.motor);
        rig.Brake(c.brake);
        RunSteps(3);
        EXPECT_NEAR(rig.wheels[2]->GroundHit()->forwardSlip, c.forwardSlip, 0.05f);
        EXPECT_NEAR(rig.wheels[2]->GroundHit()->sidewaysSlip, c.sidewaysSlip, 0.05f);
    }
}

TEST_F(Wheel, BrakesByItsTorqueUpToTheGripAndNeverBacksUp) {
    struct Case {
        float torque, distance;
    };
    // 4 × 500 N·m slow 1530 kg by 3.96 m/s²; locked tyres slide on the asymptote, at half a g.
    for (const Case c : {Case{500, 50.0f}, Case{20000, 40.3f}}) {
        Restart();
        AddGround();
        const WheelRig rig;
        rig.Roll(20);
        rig.Brake(c.torque);
        // Stopping from 20 m/s takes about 20 / 3.96 = 5 s in the first case and 4 s in the
        // second, so the time left over would show a car that brakes itself into reverse.
        RunSeconds(9);
        EXPECT_NEAR(rig.object.Position().z, c.distance, 1.5f);
        EXPECT_LT(rig.body.velocity.Length(), 0.005f);
        EXPECT_EQ(rig.wheels[0]->Rpm(), 0.0f);
    }
}

TEST_F(Wheel, SteersRightOnTheCircleOfItsWheelbase) {
    AddGround();
    const WheelRig rig;
    rig.Roll(6);
    rig.Steer(10);
    RunSeconds(2);
    // Speed over yaw rate is the turning radius, here 2.6 / tan 10° = 14.7 m; a left turn would
    // make it negative.
    EXPECT_NEAR(rig.body.velocity.Length() / rig.body.angularVelocity.y,
                2.6f / std::tan(10 * degreesToRadians), 1.0f);
}

TEST_F(Wheel, StandsOnSolidGroundOnlyAndNeverOnItsOwnCar) {
    const Collider& terrain = AddTerrain(0.0f);
    AddBlock("Zone", {0, 0.1f, 0}, {9, 0.1f, 9}).SetTrigger(true);
    const WheelRig rig;
    AddBoxCollider(rig.object, {2, 0.05f, 4}, {0, 0.3f, 0});
    SceneObject& door = rig.object.AddChild("Door", {0, 0.2f, 0});
    AddBoxCollider(door, {2, 0.05f, 4});
    // With a body of its own the door is no part of the car's body, so skipping that body's
    // colliders alone would still let the wheels stand on it.
    door.Add<RigidBody>().isKinematic = true;
    RunSteps(1);
    EXPECT_EQ(rig.wheels[0]->GroundHit()->collider, &terrain);

    rig.wheels[0]->SetEnabled(false);
    EXPECT_FALSE(rig.wheels[0]->IsGrounded());
    rig.object.Move(Vec3::up);
    RunSteps(1);
    EXPECT_FALSE(rig.wheels[1]->IsGrounded());
    EXPECT_FLOAT_EQ(rig.wheels[1]->SuspensionLength(), WheelRig::travel);
}

TEST_F(Wheel, CanBeReadOnATemplateThatNeverWakes) {
    const Template cart("Cart", [](SceneObject& root) {
        root.Add<RigidBody>().AddForceAtPosition(Vec3::up, Vec3::right);
        AddBoxCollider(root, {2, 4, 6});
        root.AddChild("Wheel", Vec3::up).Add<PhysicsWheel>().suspensionDistance = 0.4f;
    });
    const SceneObject& specimen = cart.Read();
    RunSteps(2);
    // The wheel is reported at half its travel: 1 − 0.4 / 2 = 0.8.
    EXPECT_TRUE(IsNear(specimen.GetInChildren<PhysicsWheel>()->WorldPose().position, {0, 0.8f, 0}));
    EXPECT_TRUE(IsNear(specimen.Get<Collider>()->WorldBounds().Size(), {2, 4, 6}));
    EXPECT_FALSE(Physics::Raycast({0, 9, 0}, Vec3::down));
}

TEST_F(Wheel, TheSameSeedGivesTheSamePoses) {
    const auto run = [this](std::uint64_t seed) {
        Restart(seed);
        AddGround();
        const WheelRig rig;
        std::vector<SceneObject*> objects{&rig.object};
        for (int i = 0; i < 30; ++i) {
            // Braces are evaluated from left to right, so x is drawn before z and the same seed
            // places the same crates.
            objects.push_back(
                &AddCrate({Random().Range(-3.0f, 3.0f), 1.0f + i, Random().Range(5.0f, 12.0f)}).Object());
        }
        rig.Drive(900);
        for (int i = 0; i < 20; ++i) {
            rig.Steer(Random().Range(-10.0f, 10.0f));
            RunSteps(10);
        }
        std::vector<Pose> poses;
        std::ranges::transform(objects, std::back_inserter(poses), &SceneObject::WorldPose);
        return poses;
    };
    EXPECT_TRUE(run(7) == run(7));
    EXPECT_FALSE(run(7) == run(8));
}

}  // namespace
}  // namespace driftline

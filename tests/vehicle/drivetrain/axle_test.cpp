/*
 * Drives a simulated car through its differential and axles and reads the outcome at the physics
 * wheels. A test calls Start, writes settings or inputs into the car's components, runs a few
 * steps, then checks torque, steering angle or grip. Settings come after Start because it provides
 * the car they are written to. The differential tests use CarTest as it is, while Axle adds
 * helpers that feed inputs and attach a further axle.
 */
#include "support/car_test.h"
#include "vehicle/drivetrain/axles.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input.h"

namespace driftline {
namespace {

using Differential = CarTest;

TEST_F(Differential, SendsTorqueToTheSlowerWheel) {
    using enum VKTA_Differential::DifferentialType;
    // An input of 100 times a final drive of 3.73 leaves 373 to share. Open sends it all to the
    // slower wheel, or 186.5 to each at equal speed; Limited splits it 40 to 60, as 149.2 and
    // 223.8. Speeds count by size, so at -100 and -300 the left wheel is the slower one.
    const struct {
        VKTA_Differential::DifferentialType type;
        float leftRpm, rightRpm, left, right;
    } cases[] = {
        {Open, 300, 100, 0, 373},
        {Open, 0, 0, 186.5f, 186.5f},
        {Limited, 300, 100, 149.2f, 223.8f},
        {Limited, -100, -300, 223.8f, 149.2f},
        {FullLocked, 0, 0, 0, 373},
    };
    Start();
    // Unhooks the gearbox, so that its own torque does not replace the 100 fed in below.
    car->Gearbox()->outputEvent.Clear();
    VKTA_Differential& differential = *car->Differential();
    differential.finalDriveRatio = 3.73f;
    differential.ReceiveOutput({100});
    for (const auto& c : cases) {
        differential.differentialType = c.type;
        RearLeft().WheelCollider().SetRpm(c.leftRpm);
        RearRight().WheelCollider().SetRpm(c.rightRpm);
        RunSteps();
        EXPECT_NEAR(RearLeft().WheelCollider().motorTorque, c.left, 0.01f);
        EXPECT_NEAR(RearRight().WheelCollider().motorTorque, c.right, 0.01f);
    }
}

TEST_F(Differential, HoldsOverriddenTorquesStepAfterStep) {
    Start();
    car->RearAxle()->powerMultiplier = 2.0f;
    car->Differential()->overrideDifferential = true;
    car->Differential()->OverrideDifferential(10, 30);
    // Five steps must neither add up nor lose the override: 10 and 30, doubled by powerMultiplier,
    // stay 20 and 60.
    RunSteps(5);
    EXPECT_EQ(RearLeft().WheelCollider().motorTorque, 20.0f);
    EXPECT_EQ(RearRight().WheelCollider().motorTorque, 60.0f);
}

class Axle : public CarTest {
protected:
    void Give(const VKTA_Inputs& inputs) {
        car->Inputs()->overrideInternalInputs = car->Inputs()->overrideExternalInputs = true;
        car->Inputs()->OverrideInputs(inputs);
        RunSteps(2);
    }

    VKTA_Axle& AddAxleAt(SceneObject& parent, float z) {
        return parent.AddChild("Extra").Add<VKTA_Axle>([z](VKTA_Axle& axle) {
            axle.SetAuthoringDefaults();
            axle.leftWheelCollider->Object().SetLocalPosition({-0.8f, 0, z});
        });
    }
};

TEST_F(Axle, HandbrakeBitesFromAFifthAndLoosensTheTyres) {
    Start();
    car->RearAxle()->maxBrakeTorque = 2500;
    car->RearAxle()->handbrakeMultiplier = 1;
    const PhysicsWheel& wheel = RearLeft().WheelCollider();
    const float grip = wheel.sidewaysFriction.stiffness;
    Give({.handbrakeInput = 0.19f});
    EXPECT_EQ(wheel.brakeTorque, 0.0f);
    // The lever starts to bite between 0.19 and 0.2, where it yields a tenth of maxBrakeTorque,
    // 250 of 2500.
    Give({.handbrakeInput = 0.2f});
    EXPECT_FLOAT_EQ(wheel.brakeTorque, 250.0f);
    Give({.handbrakeInput = 1});
    EXPECT_FLOAT_EQ(wheel.sidewaysFriction.stiffness, grip * 0.8f);
    EXPECT_EQ(FrontLeft().WheelCollider().brakeTorque, 0.0f);
}

TEST_F(Axle, SteersAtALimitedRateAndFurtherOnTheInside) {
    Start();
    car->FrontAxle()->steerSpeed = 1;
    car->FrontAxle()->maxSteerAngle = 10;
    Give({.steerInput = 1});
    EXPECT_FLOAT_EQ(car->FrontAxle()->steerAngle, 5.0f);
    RunSteps(3);
    EXPECT_NEAR(FrontLeft().WheelCollider().steerAngle, 9.21f, 0.01f);
    EXPECT_NEAR(FrontRight().WheelCollider().steerAngle, 11.53f, 0.01f);
    Give({.steerInput = -1});
    // With the two steps inside Give, six steps cover the swing of 20 degrees from one lock to the
    // other.
    RunSteps(4);
    EXPECT_NEAR(FrontLeft().WheelCollider().steerAngle, -11.53f, 0.01f);
    EXPECT_EQ(RearLeft().WheelCollider().steerAngle, 0.0f);
}

TEST_F(Axle, AntiRollBarsKeepTheBodyFlatterInATurn) {
    const auto rollWith = [this](float force) {
        Start();
        car->FrontAxle()->antirollForce = car->RearAxle()->antirollForce = force;
        AccelerateTo(50);
        Release(Key::W);
        HoldFor(Key::D, 1.5f);
        // DeltaAngle takes the short way round, so a roll of 358 degrees counts as 2.
        return std::abs(DeltaAngle(0, car->Object().EulerAngles().z));
    };
    EXPECT_LT(rollWith(8000), rollWith(0) * 0.7f);
}

TEST_F(Axle, FrontAndRearFollowAxlesThatComeAndGo) {
    Start();
    VKTA_Axle* front = car->FrontAxle();
    VKTA_Axle* rear = car->RearAxle();
    // At z = -2.5 the new axle lies behind the old rear one and must take over its role at once,
    // before a step has run.
    VKTA_Axle& stray = AddAxleAt(car->Object(), -2.5f);
    EXPECT_EQ(stray.Object().Parent(), &car->AxleManager()->Object());
    EXPECT_EQ(car->RearAxle(), &stray);
    EXPECT_EQ(car->FrontAxle(), front);

    stray.Object().Destroy();
    RunFrames();
    EXPECT_EQ(car->RearAxle(), rear);
    rear->SetEnabled(false);
    RunSteps(2);
    EXPECT_EQ(car->FrontAxle(), nullptr);
    EXPECT_TRUE(car->poweredAxles.empty());
}

}  // namespace
}  // namespace driftline

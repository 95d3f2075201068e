/*
 * Tests the driving aids and the aerodynamics through their effect on a car. The ESP test sets the
 * slips by hand and reads the brake torque; the tests of traction control, ABS and the helpers
 * drive one manoeuvre with and without the aid and compare the outcome. Every run begins with its
 * own Start, so nothing carries over from the run before.
 */
#include "vehicle/stability.h"

#include "support/car_test.h"
#include "vehicle/aero_dynamics.h"

namespace driftline {
namespace {

using Stability = CarTest;

TEST_F(Stability, EspBrakesTheWheelThatTheOtherAxleSlidesToward) {
    Start();
    FrontLeft().wheelSlipAmountSideways = FrontRight().wheelSlipAmountSideways = 0.3f;
    RearLeft().wheelSlipAmountSideways = RearRight().wheelSlipAmountSideways = -0.1f;
    RunSteps();
    EXPECT_TRUE(car->Stability()->ESPEngaged);
    // With slips of 0.3 in front and -0.1 at the rear, the front left wheel alone is braked, with
    // 0.2 * 0.25 = 0.05 of its axle's maximum.
    EXPECT_FLOAT_EQ(FrontLeft().WheelCollider().brakeTorque, 0.2f * 0.25f * car->FrontAxle()->maxBrakeTorque);
    for (const VKTA_WheelCollider* other : {&FrontRight(), &RearLeft(), &RearRight()}) {
        EXPECT_EQ(other->WheelCollider().brakeTorque, 0.0f);
    }

    car->Stability()->ESP = false;
    RunSteps();
    EXPECT_FALSE(car->Stability()->ESPEngaged);
}

TEST_F(Stability, TractionControlTamesWheelspinInBothDirections) {
    const auto wheelspin = [this](Key pedal, bool tcs) {
        Start({.ground = Ground::Sand});
        car->Stability()->TCS = tcs;
        HoldFor(pedal, 2);
        // The slip changes its sign in reverse, so only its size is compared.
        return std::abs(RearLeft().wheelSlipAmountForward);
    };
    for (const Key pedal : {Key::W, Key::S}) {
        // The margin rules out a mere tie: a slip of 0.5 without the aid has to fall below 0.4
        // with it.
        EXPECT_LT(wheelspin(pedal, true), wheelspin(pedal, false) - 0.1f);
    }
}

TEST_F(Stability, AbsKeepsTheWheelsTurningAndShortensTheStop) {
    const auto stoppingDistance = [this](bool abs) {
        Start();
        car->Stability()->ABS = abs;
        AccelerateTo(80);
        // Switched after the run-up, so both stops begin at the same speed.
        ground->material = SurfaceOf(Ground::Grass);
        const float start = Position().z;
        Release(Key::W);
        Hold(Key::S);
        // RunUntil tells whether the condition came true in time. With ABS on it has to engage
        // within a second, and with ABS off it must not.
        EXPECT_EQ(RunUntil([&] { return car->Stability()->ABSEngaged; }, 1), abs);
        EXPECT_TRUE(RunUntil([&] { return car->physicalSpeed < 2; }, 10));
        return Position().z - start;
    };
    EXPECT_LT(stoppingDistance(true), stoppingDistance(false) * 0.9f);
}

TEST_F(Stability, SteeringAndTurnHelpersTightenATurn) {
    const auto courseAfterTurn = [this](float steering, float turning) {
        Start();
        car->Stability()->steerHelperStrength = steering;
        car->Stability()->turnHelperStrength = turning;
        AccelerateTo(60);
        Release(Key::W);
        HoldFor(Key::D, 1.5f);
        // Heading plus slide angle is the direction of travel. The heading alone would also reward
        // a car that merely rotates without changing its course.
        return Heading() + SlideAngle();
    };
    const float unaided = courseAfterTurn(0, 0);
    EXPECT_GT(courseAfterTurn(1, 0), unaided + 2);
    EXPECT_GT(courseAfterTurn(0, 1), unaided + 1);
}

TEST_F(Stability, AngularDragHelperGrowsWithForwardSpeedOnly) {
    Start();
    car->Stability()->angularDragHelper = true;
    car->Stability()->angularDragHelperStrength = 0.1f;
    HoldFor(Key::S, 2);
    // After reversing, the drag has to be exactly zero, while at 100 km/h forward it reaches the
    // full strength of 0.1.
    EXPECT_EQ(car->Rigid().angularDrag, 0.0f);
    AccelerateTo(100);
    EXPECT_NEAR(car->Rigid().angularDrag, 0.1f, 0.002f);
}

using AeroDynamics = CarTest;

TEST_F(AeroDynamics, PressesTheCarDownWithSpeed) {
    Start();
    const auto load = [this] {
        return FrontLeft().wheelHit.force + FrontRight().wheelHit.force + RearLeft().wheelHit.force +
               RearRight().wheelHit.force;
    };
    // At rest the wheels carry the weight alone, so whatever they carry beyond this at speed is
    // downforce.
    const float weight = load();
    AccelerateTo(100);
    Release(Key::W);
    // Lets the load shifted by the acceleration settle before the second reading.
    RunSeconds(1.5f);
    EXPECT_NEAR(load() - weight, car->AeroDynamics()->downForce * car->physicalSpeed, 100.0f);
}

TEST_F(AeroDynamics, PutsAnOverturnedCarBackOnItsWheelsAfterThreeSeconds) {
    Start();
    car->Object().SetWorldPose({{0, 0.8f, 0}, Quat::Euler(0, 40, 180)});
    // Just short of the three seconds, so the car must still lie on its roof.
    RunSeconds(2.8f);
    EXPECT_LT(car->Object().Up().y, 0.0f);
    RunSeconds(3);
    EXPECT_GT(car->Object().Up().y, 0.99f);
    EXPECT_TRUE(car->IsGrounded());
    // The car is turned over about its own length and so keeps roughly the 40 degrees that it had.
    EXPECT_NEAR(Heading(), 40.0f, 8.0f);
}

}  // namespace
}  // namespace driftline

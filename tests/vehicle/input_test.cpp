/*
 * Follows input from records and keys to the values that the car is driven by. The tests of
 * clamping and steering freeze the clock and write the record, slip and speed themselves, so the
 * results can be worked out by hand. The others press keys on a running car, or send commands
 * through the input manager and collect the reports.
 */
#include "vehicle/input.h"

#include <gmock/gmock.h>

#include "support/car_test.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/events.h"
#include "vehicle/settings.h"
#include "vehicle/stability.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

class InputReceiver : public CarTest {
protected:
    /// Stops the clock, so that the slips and the speed stay as a test sets them.
    VKTA_Input& StartFrozen() {
        Start();
        // Comes after Start, which needs a running clock to settle the car.
        Time::SetScale(0);
        car->Inputs()->overrideInternalInputs = true;
        // Constant at every speed, so the curve simply halves the steering in the expected values.
        car->Inputs()->steeringCurve = Curve::Constant(0.5f);
        car->Inputs()->counterSteerFactor = 0.5f;
        return *car->Inputs();
    }
};

TEST_F(InputReceiver, ClampsARecordAndHoldsTheHandbrakeWithoutControl) {
    VKTA_Input& input = StartFrozen();
    input.OverrideInputs({.throttleInput = 1.7f, .brakeInput = -1, .steerInput = -3});
    EXPECT_EQ(input.throttleInput, 1.0f);
    EXPECT_EQ(input.brakeInput, 0.0f);
    EXPECT_EQ(input.steerInput, -1.0f);

    // The record still asks for full throttle and full lock, yet without control neither may reach
    // the car.
    car->SetCanControl(false);
    RunFrames(3);
    EXPECT_EQ(car->throttleInput_V, 0.0f);
    EXPECT_EQ(car->steerInput_V, 0.0f);
    EXPECT_EQ(car->handbrakeInput_V, 1.0f);
}

TEST_F(InputReceiver, ShapesTheSteeringOnceHoweverManyFramesPass) {
    // In the first three rows `shaped` is the steering after slip is taken into account, times the
    // 0.5 of the curve. With the limiter, a steer of -1 and a slip of 0.3 leave -0.7, while a slip
    // of 1.2 carries it past zero to 0.2.
    const struct {
        bool counter, limiter;
        float kmh, slip, steer, shaped;
    } cases[] = {
        {true, false, 50, 0.4f, 0.2f, 0.36f * 0.5f},
        {false, true, 50, 0.3f, -1, -0.7f * 0.5f},
        {false, true, 50, 1.2f, -1, 0.2f * 0.5f},
        {false, true, 3, 0.3f, 1, 1},
        {false, false, 3, 0.3f, 1, 0.5f},
    };
    VKTA_Input& input = StartFrozen();
    for (const auto& c : cases) {
        input.counterSteering = c.counter;
        input.steeringLimiter = c.limiter;
        car->Rigid().velocity = Vec3::forward * c.kmh / kmhPerMetrePerSecond;
        for (VKTA_WheelCollider* wheel : car->AllWheelColliders()) {
            wheel->wheelSlipAmountSideways = c.slip;
        }
        input.OverrideInputs({.steerInput = c.steer});
        // One record has to last for five frames. Shaping the previous result again in each frame
        // would halve it every time, from 0.5 down to about 0.03.
        RunFrames(5);
        EXPECT_NEAR(input.steerInput, c.shaped, 1e-4f);
    }
}

TEST_F(InputReceiver, TheBrakeReversesAndTheThrottleThenBrakesAndDrivesOn) {
    Start();
    HoldFor(Key::S, 2);
    EXPECT_LT(car->physicalSpeed, -10.0f);
    // In reverse the pedals swap roles: S arrives as full throttle and leaves the brake at zero.
    EXPECT_EQ(car->throttleInput_V, 1.0f);
    EXPECT_EQ(car->brakeInput_V, 0.0f);

    Hold(Key::W);
    RunSeconds(0.2f);
    // The car still rolls backwards here, so W brakes first and drives forward only afterwards.
    EXPECT_EQ(car->brakeInput_V, 1.0f);
    EXPECT_TRUE(RunUntil([&] { return car->physicalSpeed > 10; }, 4));
}

TEST_F(InputReceiver, ATapOnTheBrakeLeavesTheCarInFirstGear) {
    Start();
    // Too short to count as a request for reverse, even though the car is at rest.
    HoldFor(Key::S, 0.1f);
    RunSeconds(1);
    EXPECT_FALSE(car->reversingNow);
    EXPECT_EQ(car->gearInput_V, 1.0f);
}

TEST_F(InputReceiver, CommandsReachEveryEnabledCarAndAreReportedOnRequest) {
    Start();
    const VKTA_CarController& other = SpawnCar("Target", {{10, 0, 0}});
    VKTA_CarController& parked = SpawnCar("Target", {{20, 0, 0}});
    parked.Object().SetActive(false);
    std::vector<std::string> reports;
    VKTA_Events::OnVKTAUIInformer.Subscribe(*this,
                                            [&](std::string_view text) { reports.emplace_back(text); });

    VKTA_InputManager::Instance().ABS();
    EXPECT_FALSE(car->Stability()->ABS);
    EXPECT_FALSE(other.Stability()->ABS);
    EXPECT_TRUE(parked.Stability()->ABS);

    // Leaves a single enabled car, so each command is reported once in the list below.
    other.Object().SetActive(false);
    VKTA_Settings::Instance().useInputDebugger = true;
    // The first toggle came before reports were switched on. This one turns ABS back on and is the
    // first in the list.
    VKTA_InputManager::Instance().ABS();
    Tap(Key::I);
    Tap(Key::I);
    Tap(Key::LeftShift);
    EXPECT_THAT(reports, testing::ElementsAre("Switched ABS To True", "Killing Engine", "Starting Engine",
                                              "Shifted Up"));
    // Starting takes time, so the engine is still at it after the last tap.
    EXPECT_TRUE(car->Engine()->engineStarting);
}

}  // namespace
}  // namespace driftline

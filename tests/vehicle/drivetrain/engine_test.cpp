/*
 * Checks the engine's revs, torque, fuel cut and turbo, and then the nitrous that adds to its
 * push. The engine tests go through StartInNeutral, and those that compare torques also fix the
 * revs with overrideEngineRPM. The nitrous tests use the whole car, because the boost depends on
 * the throttle and shows in the speed gained.
 */
#include "vehicle/drivetrain/engine.h"

#include "support/car_test.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/nos.h"
#include "vehicle/other_addons.h"

namespace driftline {
namespace {

class Engine : public CarTest {
protected:
    VKTA_Engine& StartInNeutral() {
        Start();
        // The automatic is switched off before neutral is asked for, so that it does not pick a
        // gear during the test.
        car->Gearbox()->automaticTransmission = false;
        car->Gearbox()->ShiftToN();
        return *car->Engine();
    }
};

TEST_F(Engine, IdlesWhereTheFillInMatchesItsFriction) {
    const VKTA_Engine& engine = StartInNeutral();
    RunSeconds(5);
    EXPECT_NEAR(engine.engineRPM, 768.0f, 5.0f);
}

TEST_F(Engine, RunsDownWhenStoppedAndCranksForASecond) {
    VKTA_Engine& engine = StartInNeutral();
    engine.StopEngine();
    // Full throttle on a stopped engine must not raise the revs or produce torque.
    HoldFor(Key::W, 2);
    EXPECT_LT(engine.engineRPM, 1.0f);
    EXPECT_EQ(engine.producedTorqueAsNM, 0.0f);

    engine.StartEngine();
    RunSeconds(0.9f);
    EXPECT_TRUE(car->engineStarting);
    EXPECT_FALSE(car->engineRunning);
    RunSeconds(3);
    EXPECT_FALSE(car->engineStarting);
    EXPECT_GT(engine.engineRPM, 700.0f);
}

TEST_F(Engine, BouncesOffItsRevLimiter) {
    const VKTA_Engine& engine = StartInNeutral();
    Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return engine.cutFuel; }, 4));
    EXPECT_NEAR(engine.engineRPM / engine.maxEngineRPM, 0.98f, 0.01f);
    // W stays down from here on, so the fuel that vanishes and returns is the limiter's doing and
    // not the driver's.
    RunFrames();
    EXPECT_EQ(engine.fuelInput, 0.0f);
    EXPECT_TRUE(RunUntil([&] { return engine.fuelInput == 1.0f; }, 1));
}

TEST_F(Engine, TurboBoostsFromHalfSpeedAndBlowsOffWhenTheThrottleCloses) {
    VKTA_Engine& engine = StartInNeutral();
    // A flat curve makes the plain torque 100 at any revs, so whatever exceeds it comes from the
    // turbo. Pressure climbs from half of maxEngineRPM to 12 psi at the top: at 0.75 it is
    // halfway, 6 psi, which adds 37.5.
    engine.NMCurve = Curve::Constant(1.0f);
    engine.maximumTorqueAsNM = 100.0f;
    engine.turboCharged = engine.overrideEngineRPM = true;
    engine.fuelInput = 1.0f;

    const struct {
        float share, psi, torque;
    } cases[] = {{0.4f, 0, 100}, {0.75f, 6, 137.5f}, {1.0f, 12, 175}};
    for (const auto& c : cases) {
        engine.OverrideRPM(c.share * engine.maxEngineRPM);
        RunSteps();
        EXPECT_NEAR(engine.turboChargePsi, c.psi, 0.01f);
        EXPECT_NEAR(engine.producedTorqueAsNM, c.torque, 0.01f);
        EXPECT_FALSE(engine.turboBlowOut);
    }

    engine.fuelInput = 0.0f;
    RunSteps();
    EXPECT_TRUE(engine.turboBlowOut);
    // The blow-off flag lasts a single step, although the throttle stays closed.
    RunSteps();
    EXPECT_FALSE(engine.turboBlowOut);
}

TEST_F(Engine, MultiplierLastsOneStep) {
    VKTA_Engine& engine = StartInNeutral();
    engine.overrideEngineRPM = true;
    RunSteps();
    const float plain = engine.producedTorqueAsNM;
    // With a torque of zero the comparison with 1.5 times as much would pass without proving
    // anything.
    ASSERT_GT(plain, 0.0f);

    engine.Multiply(1.5f);
    RunSteps();
    EXPECT_FLOAT_EQ(engine.producedTorqueAsNM, plain * 1.5f);
    RunSteps();
    EXPECT_FLOAT_EQ(engine.producedTorqueAsNM, plain);
}

using Nitrous = CarTest;

TEST_F(Nitrous, NeedsThrottleEmptiesInThreeSecondsAndRefillsAfterARest) {
    Start();
    const VKTA_Nos& nos = *car->OtherAddonsManager()->Nos();
    car->Gearbox()->automaticTransmission = false;
    Hold(Key::F);
    RunSeconds(1);
    EXPECT_EQ(nos.amount, 1.0f);

    Hold(Key::W);
    RunSeconds(2.8f);
    EXPECT_EQ(car->nosInput_V, 1.0f);
    RunSeconds(0.3f);
    EXPECT_FALSE(nos.nosInUse);

    Release(Key::F);
    // At 1.7 seconds the refill has barely begun, and 4.9 seconds after the release the bottle is
    // full.
    RunSeconds(1.7f);
    EXPECT_LT(nos.amount, 0.05f);
    RunSeconds(3.2f);
    EXPECT_EQ(nos.amount, 1.0f);
}

TEST_F(Nitrous, GivesTheSamePushAtAnyFrameRate) {
    const auto gainInOneSecond = [this](double frameRate, bool boosted) {
        framesPerSecond = frameRate;
        Start();
        AccelerateTo(160);
        const float before = car->physicalSpeed;
        // This feeds a key press when boosted is true and a release otherwise. AccelerateTo leaves
        // W held, which gives the nitrous the throttle it needs.
        Input().Feed(KeyEvent{Key::F, boosted});
        RunSeconds(1);
        return car->physicalSpeed - before;
    };
    const float boosted = gainInOneSecond(144, true);
    EXPECT_GT(boosted, gainInOneSecond(144, false) * 1.3f);
    EXPECT_NEAR(gainInOneSecond(25, true), boosted, boosted * 0.1f);
}

}  // namespace
}  // namespace driftline

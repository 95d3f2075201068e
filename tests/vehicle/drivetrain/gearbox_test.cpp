/*
 * Follows torque from the clutch through the gearbox to the differentials, along with the gear
 * changes that interrupt it. The parts are linked by output events, so a test can clear one link
 * and feed torque in by hand with ReceiveOutput. The Gearbox fixture switches the automatic off
 * for direct control, and two tests let it run: one with an empty gear table, the other on a full
 * run through the gears.
 */
#include "vehicle/drivetrain/gearbox.h"

#include <gmock/gmock.h>

#include "support/car_test.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/input.h"

namespace driftline {
namespace {

using Clutch = CarTest;

TEST_F(Clutch, IsOpenAtIdleClosedAtSpeedAndOpenedByTheHandbrake) {
    Start();
    const VKTA_Clutch& clutch = *car->Clutch();
    EXPECT_EQ(clutch.producedTorqueAsNM, 0.0f);

    AccelerateTo(30);
    EXPECT_EQ(clutch.clutchInputRaw, 0.0f);
    EXPECT_EQ(clutch.producedTorqueAsNM, car->producedEngineTorque);

    HoldFor(Key::Space, 0.2f);
    EXPECT_EQ(clutch.producedTorqueAsNM, 0.0f);
}

TEST_F(Clutch, FollowsThePedalWhenManual) {
    Start();
    car->Clutch()->automaticClutch = false;
    car->Inputs()->overrideInternalInputs = true;
    car->Inputs()->OverrideInputs({.throttleInput = 1, .clutchInput = 0.75f});
    RunSeconds(0.5f);
    // The pedal counts as the share held back, so 0.75 lets a quarter of the received torque
    // through.
    EXPECT_FLOAT_EQ(car->Clutch()->producedTorqueAsNM, car->Clutch()->receivedTorqueAsNM * 0.25f);
}

class Gearbox : public CarTest {
protected:
    VKTA_Gearbox& StartManual() {
        Start();
        car->Inputs()->autoReverse = false;
        car->Gearbox()->automaticTransmission = false;
        return *car->Gearbox();
    }

    /// Cuts the gearbox off from the clutch, and runs one step with this torque.
    void StepWith(float torque) {
        car->Clutch()->outputEvent.Clear();
        car->Gearbox()->ReceiveOutput({torque});
        RunSteps();
    }
};

TEST_F(Gearbox, PassesThroughNeutralIntoTheRequestedGear) {
    const struct {
        int request, gear;
        // The highest gear is 5, so a request for 10 ends there. Reverse (-1) and neutral (-2)
        // both report gear 0 and differ in direction and neutralGearEngaged. The cases share one
        // gearbox, so the last also shows that leaving reverse turns direction back to 1.
        bool reverse, neutral;
    } cases[] = {{2, 2, false, false}, {10, 5, false, false}, {-1, 0, true, false}, {-2, 0, false, true}};
    VKTA_Gearbox& gearbox = StartManual();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        gearbox.ShiftToGear(c.request);
        RunSeconds(0.1f);
        EXPECT_TRUE(car->shiftingNow);
        // No drive may reach the wheels during a change, which is still under way at 0.1 seconds
        // and over by 0.3.
        EXPECT_EQ(car->gearInput_V, 0.0f);
        RunSeconds(0.2f);
        EXPECT_FALSE(car->shiftingNow);
        EXPECT_EQ(car->currentGear, c.gear);
        EXPECT_EQ(car->direction, c.reverse ? -1 : 1);
        EXPECT_EQ(gearbox.neutralGearEngaged, c.neutral);
    }
}

TEST_F(Gearbox, StaysInsideItsTable) {
    VKTA_Gearbox& gearbox = StartManual();
    gearbox.OverrideGear(99, false);
    gearbox.ShiftUp();
    EXPECT_EQ(gearbox.currentGear, 5);
    gearbox.OverrideGear(-7, false);
    gearbox.ShiftDown();
    EXPECT_EQ(gearbox.currentGear, 0);
    // Shifting past either end must not start a change at all.
    EXPECT_FALSE(gearbox.shiftingNow);
}

TEST_F(Gearbox, SharesItsTorqueAmongItsListeners) {
    VKTA_Gearbox& gearbox = StartManual();
    gearbox.InitGears(2);
    auto& second = car->Object().AddChild("Second").Add<VKTA_Differential>();
    gearbox.Feed(second);
    // Two differentials now listen and each gets half. The figures fit a ratio of 2 in the lower
    // gear, 100 * 2 / 2 = 100, and of 1 in the upper, where reverse turns the sign: -50.
    StepWith(100);
    EXPECT_FLOAT_EQ(second.receivedTorqueAsNM, 100.0f);
    gearbox.OverrideGear(1, true);
    StepWith(100);
    EXPECT_FLOAT_EQ(second.receivedTorqueAsNM, -50.0f);
}

TEST_F(Gearbox, PassesNothingWithoutListenersOrRatios) {
    VKTA_Gearbox& gearbox = StartManual();
    gearbox.automaticTransmission = true;
    gearbox.outputEvent.Clear();
    // A share among no listeners has to come out as 0.
    StepWith(100);
    EXPECT_EQ(gearbox.output.NM, 0.0f);

    gearbox.Feed(*car->Differential());
    gearbox.InitGears(0);
    // The table is empty here, so neither this request nor the automatic may read a ratio from it.
    gearbox.ShiftToGear(3);
    HoldFor(Key::W, 2);
    EXPECT_EQ(gearbox.output.NM, 0.0f);
    EXPECT_EQ(car->maximumSpeed, 0.0f);
    EXPECT_LT(GroundSpeed(), 0.1f);
}

TEST_F(Gearbox, ShiftsUpThroughEveryGearAndBackDownByItself) {
    Start();
    std::vector<int> gears{0};
    Hold(Key::W);
    // The predicate also records: it notes a gear when it differs from the last one, so a skipped
    // gear or a step back would show up in the list.
    const auto reachesTopGear = [&] {
        if (car->currentGear != gears.back()) {
            gears.push_back(car->currentGear);
        }
        return gears.back() == 5;
    };
    EXPECT_TRUE(RunUntil(reachesTopGear, 40));
    EXPECT_THAT(gears, testing::ElementsAre(0, 1, 2, 3, 4, 5));

    Release(Key::W);
    Hold(Key::S);
    ASSERT_TRUE(RunUntil([&] { return car->physicalSpeed < 15; }, 10));
    // S is let go while the car still rolls, since holding it on would lead into reverse.
    Release(Key::S);
    RunSeconds(1.5f);
    EXPECT_EQ(car->currentGear, 0);
}

}  // namespace
}  // namespace driftline

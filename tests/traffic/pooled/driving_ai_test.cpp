/*
 * Checks which action the driving AI settles on when other cars, crashes, lanes and closed roads
 * ask for different ones. A test builds its waypoint graph first, calls StartTraffic, then places
 * cars and reports arrivals or events by hand. Frames run just where physics has to sense or
 * collide the cars. Results are read back as the active action, the next target, the indicator or
 * the allowed speed.
 */
#include "traffic/pooled/pooled_traffic_test.h"

namespace driftline::BrixTrafficSystem {
namespace {

using enum SpecialDriveActionTypes;
using Arbitration = PooledTrafficTest;

// StopNow replaces Follow while AvoidForward stays beside it, and a StopInPoint added twice is
// kept once. TempStop followed by Continue leaves an empty list, which means Forward, whereas
// StopNow and GiveWay outlast a Continue.
TEST_F(Arbitration, OnlyTheHighestActionOfEachCategoryIsKept) {
    StartTraffic();
    const struct {
        Actions added, kept;
    } cases[] = {{{Follow, AvoidForward, StopNow}, {StopNow, AvoidForward}},
                 {{GiveWay, StopInPoint, StopInPoint, Follow}, {StopInPoint, Follow}},
                 {{StopNow, Overtake, GiveWay}, {StopNow, GiveWay}},
                 {{Reverse, StopNow, GiveWay, Continue}, {StopNow, GiveWay}},
                 {{TempStop, Continue}, {}}};
    for (const auto& c : cases) {
        HeadFor(0, noWaypoint);
        for (const Action action : c.added) {
            ai.NewDriveActionArrived(0, action, action != Continue);
        }
        EXPECT_EQ(ai.driveActions[0], c.kept);
        EXPECT_EQ(Doing(0), c.kept.empty() ? Forward : c.kept.front());
        pool.DisableVehicle(0);
    }
    // Cars run from 0 to 5, so 6 is one past the end and has to be reported in the log.
    ai.applyCurrentActiveAction(carCount);
    EXPECT_EQ(log.Take("index=6"), 1);
}

// No frame runs: the event is raised by hand, so speeds, headings and the other car's action
// decide. At 5 m/s a car follows one doing 4 but stops at a distance from one doing 2, or from one
// doing 4 that is giving way.
TEST_F(Arbitration, ACarInTheTriggerIsAnsweredByHowBothAreMoving) {
    StartTraffic();
    const struct {
        float speed, otherYaw, otherSpeed;
        Action otherAction, expected;
    } cases[] = {{5, 0, 4, Forward, Follow},         {5, 0, 2, Forward, StopInDistance},
                 {5, 0, 4, GiveWay, StopInDistance}, {5, 180, 0, StopInPoint, Forward},
                 {5, 150, 4, Forward, AvoidForward}, {-0.1f, 0, 0, Forward, Reverse}};
    for (const auto& c : cases) {
        Place(0, {}, noWaypoint, 0, c.speed);
        Place(1, {0, 0, 9}, noWaypoint, c.otherYaw, c.otherSpeed);
        pool.SetCurrentAction(1, c.otherAction);
        VehicleEvents::TriggeerNewObjectInTriggerEvent(
            {.vehicleIndex = 0, .vehicleHit = true, .collidingVehicleIndex = 1});
        EXPECT_EQ(ai.driveActions[0], Actions{c.expected}) << &c - cases;
        pool.DisableVehicle(0);
        pool.DisableVehicle(1);
    }
}

TEST_F(Arbitration, AFollowerKeepsItsLeadersSpeedAndFollowsItIntoASharedStop) {
    AddLane({0, 0, 50}, {0, 0, 5}, 3);
    StartTraffic();
    Place(0, {}, 0, 0, 6);
    Place(1, {0, 0, 9}, 0, 0, 5);
    EXPECT_NEAR(ai.GetMaxSpeedMS(0), 50 / 3.6f, 0.01f);
    RunSteps(2);
    EXPECT_EQ(Doing(0), Follow);
    // The leader's nose is at 9 m and its tail at 5 m; the announced distance is that gap less 1.5
    // m.
    EXPECT_NEAR(announcedValue, 9 - 4 - 1.5f, 0.1f);
    EXPECT_NEAR(ai.GetMaxSpeedMS(0), 5, 0.01f);

    // Both cars head for waypoint 0, so the follower leaves the stop to its leader. Once the
    // leader heads for waypoint 1, the same event makes the follower stop at the point itself.
    WaypointEvents::TriggerStopStateChangedEvent(0, true);
    EXPECT_EQ(Doing(0), Follow);
    waypoints.SetTargetWaypointIndex(1, 1);
    WaypointEvents::TriggerStopStateChangedEvent(0, true);
    EXPECT_EQ(Doing(0), StopInPoint);
    EXPECT_EQ(Arrive(0), 0);
}

TEST_F(Arbitration, AfterARearEndCrashOnlyTheCarBehindStopsAndHeadOnBothReverse) {
    AddLane({0, 0, 50}, {0, 0, 5}, 3);
    StartTraffic();
    Place(0, {}, 0, 0, 10);
    Place(1, {0, 0, 6}, 0);
    Place(2, {30, 0, 0}, noWaypoint, 0, 5);
    Place(3, {30, 0, 1}, noWaypoint, 180, 5);
    int crashes = 0;
    VehicleEvents::onVehicleCrash.Subscribe(*this, [&] { ++crashes; });
    // The noses are 1 m apart, so with the front triggers on, the cars could react before their
    // bodies touch.
    for (const int index : {2, 3}) {
        Car(index).frontTrigger->SetActive(false);
    }
    ASSERT_TRUE(RunUntil([&] { return crashes >= 4; }, 1.0f));
    EXPECT_EQ(Doing(0), StopNow);
    EXPECT_EQ(Doing(1), Forward);
    // Compares enum values, so an action with a higher value than Reverse passes too.
    EXPECT_GE(Doing(2), Reverse);
    EXPECT_GE(Doing(3), Reverse);

    VehicleEvents::TriggerVehicleCrashEvent(0, 1, false);
    EXPECT_EQ(Doing(0), StopInDistance);
}

// The ending lane is waypoints 0 to 2, and from 2 a car may cross to 6. The merge is refused while
// the other car heads for 4 and allowed once it heads for 7, past the merge. The through lane lies
// to the left, hence the signal.
TEST_F(Arbitration, ALaneThatEndsMergesOnceTheOtherIsFreeAndSignalsIt) {
    const int ending = AddLane({4, 0, 0}, {0, 0, 5}, 3, 30);
    const int through = AddLane({0, 0, 0}, {0, 0, 5}, 12, 70);
    graph[ending + 2]->otherLanes = {through + 3};
    StartTraffic();
    HeadFor(0, ending + 1);
    HeadFor(1, through + 1);
    EXPECT_EQ(Arrive(0), ending + 2);
    EXPECT_EQ(Doing(0), GiveWay);
    EXPECT_EQ(Arrive(0), ending + 2);

    waypoints.SetTargetWaypointIndex(1, through + 4);
    EXPECT_EQ(Arrive(0), through + 3);
    EXPECT_EQ(Doing(0), Forward);
    EXPECT_EQ(ai.GetBlinkType(0), BlinkType::BlinkLeft);
    EXPECT_NEAR(ai.GetMaxSpeedMS(0), 70 / 3.6f, 0.01f);
    Arrive(0);
    EXPECT_EQ(ai.GetBlinkType(0), BlinkType::Stop);
}

// Crossing to waypoint 7 is refused because the other car heads for 6, just before it. The next
// chance leads to 9, further ahead, and is taken.
TEST_F(Arbitration, ACarOvertakesOnlyIntoAFreeLane) {
    const int slow = AddLane({0, 0, 0}, {0, 0, 5}, 6);
    const int fast = AddLane({4, 0, 0}, {0, 0, 5}, 6);
    graph[slow]->otherLanes = {fast + 1};
    graph[slow + 1]->otherLanes = {fast + 3};
    StartTraffic();
    HeadFor(0, slow);
    HeadFor(1, fast);
    ai.Overtake(0);
    EXPECT_EQ(Arrive(0), slow + 1);
    EXPECT_EQ(Arrive(0), fast + 3);
    EXPECT_EQ(ai.GetBlinkType(0), BlinkType::BlinkRight);
}

TEST_F(Arbitration, AForkSetsTheIndicatorByItsAngleUnlessNothingLeadsToIt) {
    AddLane({0, 0, -5}, {0, 0, 5}, 2);
    Link(1, AddLane({}, {}, 1));
    Link(1, AddLane({}, {}, 1));
    StartTraffic();
    const struct {
        float degrees;
        bool approached;
        BlinkType blink;
    } cases[] = {{30, true, BlinkType::BlinkRight},
                 {3, true, BlinkType::BlinkLeft},
                 {0.5f, true, BlinkType::Stop},
                 {30, false, BlinkType::BlinkLeft}};
    for (const auto& c : cases) {
        // Both branches lie at the same spot, so the angle is the same whichever one the car
        // takes.
        graph[2]->position = graph[3]->position = Quat::Yaw(c.degrees) * Vec3{0, 0, 10};
        graph[1]->prev = c.approached ? std::vector{0} : std::vector<int>{};
        HeadFor(0, 1);
        // Starting from a left signal shows when it is left alone: a bend of 3 degrees to the
        // right keeps it, as does a fork with nothing before it, while 0.5 degrees turns it off.
        ai.blinkTypes[0] = BlinkType::BlinkLeft;
        Arrive(0);
        EXPECT_EQ(ai.GetBlinkType(0), c.blink) << c.degrees;
        pool.DisableVehicle(0);
    }
}

// The closed waypoint is the next one, so the car keeps 0 as its target and gets on with the first
// arrival after the opening.
TEST_F(Arbitration, AClosedRoadHoldsACarUntilItOpens) {
    AddLane({}, {0, 0, 5}, 4);
    StartTraffic();
    HeadFor(0, 0);
    waypoints.AddDisabledWaypoints(graph[1]);
    EXPECT_EQ(Arrive(0), 0);
    EXPECT_EQ(Doing(0), NoWaypoint);
    waypoints.EnableAllWaypoints();
    EXPECT_EQ(Arrive(0), 1);
    EXPECT_EQ(Doing(0), Forward);
}

}  // namespace
}  // namespace driftline::BrixTrafficSystem

/*
 * Checks traffic lights and priority crossings on three parallel lanes that serve as the roads.
 * SetUp lays the lanes and starts the traffic, and a test then initialises its crossing on the
 * same waypoint manager. Crossings are updated in Wait, while cars move on by reported arrivals,
 * so a test controls which comes first.
 */
#include "traffic/brix_traffic_system/intersections/intersection_manager.h"
#include "traffic/brix_traffic_system/intersections/priority_intersection.h"
#include "traffic/brix_traffic_system/intersections/traffic_lights_intersection.h"
#include "traffic/pooled/pooled_traffic_test.h"

namespace driftline::BrixTrafficSystem {
namespace {

/// Three roads, each of an approach, a line, the middle of the crossing, an exit and a way out.
class PooledIntersections : public PooledTrafficTest {
protected:
    static constexpr int roadCount = 3;
    // Road 1, for example, has its approach at waypoint 6, its line at 7, the middle at 8 and its
    // exit at 9.
    static int Approach(int road) { return 6 * road; }
    static int Line(int road) { return Approach(road) + 1; }

    void SetUp() override {
        for (int road = 0; road < roadCount; ++road) {
            // The count of 6 has to match the factor in Approach, and these lanes have to be the
            // first in the graph.
            AddLane({10.0f * road, 0, 0}, {0, 0, 5}, 6);
            roads.push_back({{Line(road)},
                             {manager.AddChild("Red")},
                             {manager.AddChild("Yellow")},
                             {manager.AddChild("Green")}});
            exits.push_back(Line(road) + 2);
        }
        StartTraffic();
    }

    // A negative greenTime keeps the 4 s of green given to the constructor, with 1 s of yellow.
    // Road 0 is set to green so that a test starts from a known state.
    std::shared_ptr<TrafficLightsIntersection> StartLights(float greenTime = -1.0f) {
        const auto lights = std::make_shared<TrafficLightsIntersection>("Cross", roads, 4.0f, 1.0f, exits);
        crossings.Initialize({lights}, {lights}, waypoints, greenTime, -1.0f, false, false);
        crossings.SetRoadToGreen("Cross", 0, false);
        return lights;
    }

    // Updates the crossings after each frame, which running frames alone would not do; 0.1 s makes
    // 6 updates.
    void Wait(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60.0f); ++frame) {
            RunFrames();
            crossings.UpdateIntersections();
        }
    }

    /// What each road's lamps show; yellow is lit together with green.
    std::string Showing() const {
        std::string colours;
        for (const IntersectionStopWaypointsIndex& road : roads) {
            const bool green = road.greenLightObjects.front()->IsActive();
            // Each reading also checks that red is the opposite of green.
            EXPECT_NE(road.redLightObjects.front()->IsActive(), green);
            // Yellow has to be asked first, or it would read as G.
            colours += road.yellowLightObjects.front()->IsActive() ? 'Y' : green ? 'G' : 'R';
        }
        return colours;
    }

    // For a car heading for the middle, the first arrival leads to the exit and the second past
    // it, out of the crossing.
    void DriveThrough(int car) {
        for (int i = 0; i < 2; ++i) {
            Arrive(car);
        }
    }

    ApproachRoads roads;
    std::vector<int> exits;
    IntersectionManager& crossings = manager.Add<IntersectionManager>();
};

TEST_F(PooledIntersections, GreenGoesRoundTheRoadsWithYellowBetween) {
    StartLights(2.0f);
    Wait(0.5f);
    // Readings fall at 0.5 s, 1.5 s and so on, between the changes. With 2 s of green and 1 s of
    // yellow a road takes 3 s, so the tenth reading, at 9.5 s, is back at road 0.
    for (const char* expected : {"GRR", "GRR", "YRR", "RGR", "RGR", "RYR", "RRG", "RRG", "RRY", "GRR"}) {
        EXPECT_EQ(Showing(), expected);
        Wait(1.0f);
    }
}

TEST_F(PooledIntersections, ACarWaitsAtRedAndYellowLastsUntilTheCrossingIsEmpty) {
    StartLights();
    HeadFor(0, Line(0));
    HeadFor(1, Approach(1));
    EXPECT_EQ(Arrive(0), Line(0) + 1);
    Arrive(1);
    EXPECT_EQ(Doing(1), Action::StopInPoint);
    EXPECT_EQ(Arrive(1), Line(1));

    // Green and yellow would be over after 5 s, but car 0 in the middle holds the yellow.
    Wait(20.0f);
    EXPECT_EQ(Showing(), "YRR");
    DriveThrough(0);
    Wait(0.1f);
    EXPECT_EQ(Doing(1), Action::Forward);
    EXPECT_EQ(Arrive(1), Line(1) + 1);
}

TEST_F(PooledIntersections, AnIntersectionThatBecomesActiveAgainForgetsItsCars) {
    const auto lights = StartLights();
    lights->VehicleEnter(4);
    IntersectionEvents::TriggetActiveIntersectionsChangedEvent({lights});
    // The crossing was active already, so being listed again clears nothing.
    EXPECT_EQ(lights->carsInIntersection.size(), 1U);
    IntersectionEvents::TriggetActiveIntersectionsChangedEvent({});
    // Off the active list the lights stand still, though 10 s is twice the 5 s that a road takes.
    Wait(10.0f);
    EXPECT_EQ(Showing(), "GRR");
    IntersectionEvents::TriggetActiveIntersectionsChangedEvent({lights});
    EXPECT_TRUE(lights->carsInIntersection.empty());
}

TEST_F(PooledIntersections, AForcedGreenIsTheOnlyOneAndMayFreezeTheCycle) {
    StartLights();
    crossings.SetRoadToGreen("Cross", 2, false);
    // Road 2 has its 4 s of green and 1 s of yellow until 5 s; then road 0 follows.
    Wait(5.5f);
    EXPECT_EQ(Showing(), "GRR");

    crossings.SetRoadToGreen("Cross", 1, true);
    // Roads count from 0 to 2, so 3 is refused with a log line, and road 1 keeps its frozen green.
    crossings.SetRoadToGreen("Cross", 3, false);
    EXPECT_EQ(log.Take("3is grated than the max number of roads for intersection Cross"), 1);
    Wait(12.0f);
    EXPECT_EQ(Showing(), "RGR");
}

TEST_F(PooledIntersections, MissingLampsAndRoadsAreWarnedAbout) {
    roads[1].greenLightObjects.emplace_back();
    StartLights();
    EXPECT_GT(log.Take("Intersection Cross has null red light objects"), 0);

    TrafficLightsIntersection empty("Empty", {}, 1, 1, {});
    empty.Initialize(waypoints, -1, -1);
    empty.UpdateIntersection(100);
    EXPECT_EQ(log.Take("Intersection Empty has some unassigned references"), 1);
}

TEST_F(PooledIntersections, PriorityLetsFourInAndPassesToAWaitingRoadOnceItIsEmpty) {
    const auto crossing = std::make_shared<PriorityIntersection>("Yield", roads, exits);
    crossings.Initialize({crossing}, {crossing}, waypoints, -1, -1, false, false);
    for (int car = 0; car < 5; ++car) {
        HeadFor(car, Approach(0));
        Arrive(car);
        EXPECT_EQ(Doing(car), Action::GiveWay);
        // Cars 0 to 3 fill the crossing, and car 4 is held at the line.
        EXPECT_EQ(Arrive(car), car < 4 ? Line(0) + 1 : Line(0));
    }
    HeadFor(5, Approach(1));
    Arrive(5);
    Wait(4.0f);
    // Car 4 stays held even as places come free, because road 1 has a car waiting. That car gets
    // in once the last of the four is out.
    for (int car = 0; car < 4; ++car) {
        EXPECT_EQ(Arrive(5), Line(1));
        EXPECT_EQ(Arrive(4), Line(0));
        DriveThrough(car);
    }
    EXPECT_EQ(Arrive(5), Line(1) + 1);

    DriveThrough(5);
    EXPECT_EQ(Arrive(4), Line(0)) << "the road before has to wait its time";
    Wait(3.1f);
    // The outcome of this first arrival after the wait is left open; the next one has to get
    // through.
    Arrive(4);
    EXPECT_EQ(Arrive(4), Line(0) + 1);
}

}  // namespace
}  // namespace driftline::BrixTrafficSystem

/*
 * Checks the data that pooled traffic drives on: the scene grid, the waypoint graph, the curve of
 * a path, and a road with its lanes. The graph tests share one order of work: lay lanes and edit
 * their links, call StartTraffic, then use HeadFor to give a car its target before querying
 * waypoints. Waypoints are numbered in the order they are laid, so the indices expected here
 * follow from the AddLane calls. The cell and path tests need no world and build their objects
 * directly.
 */
#include "engine/scene/find.h"
#include "traffic/brix_traffic_system/current_scene_data.h"
#include "traffic/brix_traffic_system/manager.h"
#include "traffic/brix_urban_assets/urban_manager.h"
#include "traffic/pooled/pooled_traffic_test.h"

namespace driftline::BrixTrafficSystem {
namespace {

using namespace BrixUrbanAssets;
using RoadGraph = PooledTrafficTest;

// With the corner at -50 and cells of 50, the point (0, 50) gives column 50 / 50 = 1 and row 100 /
// 50 = 2, so a point on a shared border goes to the higher cell. Before the grid has rows, the
// answer is null.
TEST_F(RoadGraph, ABorderBelongsToTheHigherCellAndOutsideToTheNearest) {
    CurrentSceneData& scene = CurrentSceneData::GetSceneInstance();
    EXPECT_EQ(scene.GetCell(0, 0), nullptr);
    scene.gridCorner = {-50, 0, -50};
    for (int row = 0; row < 3; ++row) {
        scene.grid.emplace_back();
        for (int column = 0; column < 2; ++column) {
            scene.grid[row].row.emplace_back(column, row, Vec3{-25.0f + 50 * column, 0, -25.0f + 50 * row},
                                             50.0f);
        }
    }
    // The last two points lie off the grid: 1e30 must end in the last column without overflowing
    // on its way to an index, and (-140, -170) must end in cell 0, 0.
    const struct {
        float x, z;
        int column, row;
    } cases[] = {{-1, -1, 0, 0}, {0, 50, 1, 2}, {1e30f, 10, 1, 1}, {-140, -170, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(scene.GetCell(c.x, c.z), &scene.grid[c.row].row[c.column]) << c.x << ", " << c.z;
    }

    // A second component must not replace the instance already in use; it shows up only in the
    // log.
    SceneObject::Create("Spare").Add<CurrentSceneData>();
    EXPECT_EQ(&CurrentSceneData::GetSceneInstance(), &scene);
    EXPECT_EQ(log.Take("Multiple Grid components"), 1);
    EXPECT_EQ(log.Take("Grid component exists on: "), 2);
}

TEST_F(RoadGraph, TheSceneComponentsStartNoTrafficAndAMissingGridManagerIsReported) {
    const auto carsBefore = FindComponents<VehicleComponent>().size();
    SceneObject& object = SceneObject::Create("Traffic");
    object.Add<TrafficComponent>().player = object;
    object.Add<TrafficComponentMultiplayer>().players = {object};
    object.Add<DensityManager>();
    auto& urban = object.Add<UrbanManager>();
    // Asked before gridManager is set, this query accounts for the single log entry taken below.
    EXPECT_EQ(urban.GetGridManager(), nullptr);
    urban.gridManager = object.Add<GridManager>();
    RunSeconds(0.2f);
    EXPECT_NE(urban.GetGridManager(), nullptr);
    EXPECT_EQ(log.Take("Grid manager is null"), 1);
    EXPECT_EQ(FindComponents<VehicleComponent>().size(), carsBefore);
}

// Every waypoint added is kept in the cell, but three of the four are refused as spawn points:
// index 0 for its connector name, 1 for having no name and 2 for its last flag.
TEST(GridCell, OnlyPlainNamedRoadSpawnsCars) {
    GridCell cell(0, 0, {}, 50);
    cell.AddWaypoint(0, "Road-Connect-3", {0}, false);
    cell.AddWaypoint(1, std::nullopt, {0}, false);
    cell.AddWaypoint(2, "Road", {0}, true);
    cell.AddWaypoint(3, "Road", {0}, false);
    EXPECT_EQ(cell.waypointsInCell.size(), 4U);
    ASSERT_EQ(cell.spawnWaypoints.size(), 1U);
    EXPECT_EQ(cell.spawnWaypoints.front().waypointIndex, 3);
}

TEST_F(RoadGraph, TheWayOnIsChosenByLaneAndTypeAmongTheOpenWaypoints) {
    AddLane({}, {0, 0, 5}, 1);
    for (int i = 1; i <= 4; ++i) {
        AddLane({}, {}, 1);
    }
    // Each list names the waypoint closed to cars first, so list order alone would give the wrong
    // answer. The preference is 1 (own lane, type allowed), 2 (other lane, allowed), 3 (own lane,
    // not allowed), then 4; disabling each answer in turn uncovers the next.
    graph[0]->neighbors = {3, 1};
    graph[0]->otherLanes = {4, 2};
    graph[3]->allowedAgents = graph[4]->allowedAgents = {};
    StartTraffic();
    HeadFor(0, 0);
    for (const int expected : {1, 2, 3, 4}) {
        EXPECT_EQ(waypoints.GetCurrentLaneWaypointIndex(0, carType), expected);
        waypoints.AddDisabledWaypoints(graph[expected]);
    }
    EXPECT_EQ(waypoints.GetCurrentLaneWaypointIndex(0, carType), noWaypoint);
    // This query ignores the disabled state, as waypoint 2 is still switched off here.
    EXPECT_EQ(waypoints.GetOtherLaneWaypointIndex(0, carType), 2);
    EXPECT_NE(waypoints.GetOtherLaneWaypointIndex(0, 7), noWaypoint);
    waypoints.EnableAllWaypoints();
    EXPECT_EQ(waypoints.GetCurrentLaneWaypointIndex(0, carType), 1);
}

TEST_F(RoadGraph, LookingAheadAndBehindCountsWaypoints) {
    AddLane({}, {5, 0, 0}, 30);
    StartTraffic();
    HeadFor(0, 0);
    HeadFor(1, 29);
    // Waypoints are 5 apart, so four steps cover only 20 of the 24 and a fifth is needed. From the
    // end of the lane the same distance gives 6.
    EXPECT_EQ(waypoints.GetNrOfWaypointsToCheck(0, 24), 5);
    EXPECT_EQ(waypoints.GetNrOfWaypointsToCheck(1, 24), 6);
    EXPECT_TRUE(IsNear(waypoints.GetTargetWaypointRotation(0), Quat::Yaw(90)));

    HeadFor(1, 10);
    EXPECT_TRUE(waypoints.AllPreviousWaypointsAreFree(0, 0, 10));
    // Car 1 heads for waypoint 10. Counting back from 13, a count of 3 stops short of it and a
    // count of 4 reaches it.
    EXPECT_TRUE(waypoints.AllPreviousWaypointsAreFree(0, 3, 13));
    EXPECT_FALSE(waypoints.AllPreviousWaypointsAreFree(0, 4, 13));
    EXPECT_TRUE(waypoints.AllPreviousWaypointsAreFree(1, 20, 13)) << "its own target is no obstacle";

    // The result says which argument is ahead, 1 or 2, and 0 means undecided. Ten waypoints
    // between the targets are still found; eleven are beyond the search.
    EXPECT_EQ(waypoints.IsInFront(0, 1), 2);
    EXPECT_EQ(waypoints.IsInFront(1, 0), 1);
    HeadFor(1, 11);
    EXPECT_EQ(waypoints.IsInFront(0, 1), 0);
}

TEST_F(RoadGraph, ACarWithoutATargetGetsNoneForAnAnswer) {
    AddLane({}, {0, 0, 5}, 2);
    StartTraffic();
    HeadFor(0, noWaypoint);
    EXPECT_EQ(waypoints.GetMaxSpeed(0), 0);
    EXPECT_EQ(waypoints.GetTargetWaypointPosition(0), Vec3::zero);
    EXPECT_EQ(waypoints.GetOtherLaneWaypointIndex(0, carType), noWaypoint);
    EXPECT_EQ(waypoints.IsInFront(0, 1), 0);
    EXPECT_FALSE(waypoints.IsSameTarget(0, 1) || waypoints.CanEnterIntersection(0) ||
                 waypoints.CanContinueStraight(0, carType));
    EXPECT_EQ(Arrive(0), noWaypoint);
    EXPECT_EQ(Doing(0), Action::NoWaypoint);
}

TEST(BezierPath, ManualControlsStayInLineAndFollowTheirAnchor) {
    Path path({0, 0, 0}, {10, 0, 0});
    path.AddSegment({20, 0, 10});
    // The new control mirrors point 2 across the anchor: 2 * 10 - 5 = 15.
    EXPECT_EQ(path.GetPoint(4), (Vec3{15, 0, 0}));

    // The opposite control turns to stay in line but keeps its own distance of 5 from the anchor,
    // so it lands at z = 5 and not at z = 2.
    path.MovePoint(2, {10, 0, -2});
    EXPECT_TRUE(IsNear(path.GetPoint(4), {10, 0, 5}));
    path.MovePoint(3, {11, 0, 0});
    EXPECT_TRUE(IsNear(path.GetPoint(2), {11, 0, -2}));

    path.SetClosed(true);
    EXPECT_EQ(path.NumSegments(), 3);
    // Closing adds a segment back to point 0, whose last control mirrors point 1, (5, 0, 0),
    // across the origin. The second argument is an offset added to the result, which gives y = 1.
    EXPECT_EQ(path.GetPointsInSegment(2, Vec3::up)[2], (Vec3{-5, 1, 0}));
    EXPECT_EQ(path.GetPointsInSegment(2)[3], path.GetPoint(0));
    // Removing anchor 0 of a closed path hands its outgoing neighbour's control, (11, 0, -2), to
    // the closing segment. The second call changes nothing, because a closed path keeps at least
    // two segments.
    path.DeleteSegment(0);
    EXPECT_TRUE(IsNear(path.GetPointsInSegment(1)[2], {11, 0, -2}));
    path.DeleteSegment(0);
    EXPECT_EQ(path.NumSegments(), 2);
}

TEST(BezierPath, AutomaticControlsAreDerivedFromTheAnchors) {
    Path path({0, 0, 0}, {10, 0, 10});
    path.SetAutoSetControlPoints(true);
    path.SplitSegment({10, 0, 0}, 0);
    // The handle runs along the bisector of the two directions, +x in and +z out, at half the
    // distance of 10 to each neighbour. The end control lies halfway between its anchor and the
    // next control.
    const Vec3 handle = Vec3{1, 0, 1}.Normalized() * 5.0f;
    EXPECT_TRUE(IsNear(path.GetPoint(2), Vec3{10, 0, 0} - handle));
    EXPECT_TRUE(IsNear(path.GetPoint(4), Vec3{10, 0, 0} + handle));
    EXPECT_TRUE(IsNear(path.GetPoint(1), path.GetPoint(2) / 2.0f));

    // Automatic controls cannot be moved by hand, so the call leaves point 4 as it was.
    path.MovePoint(4, {99, 0, 0});
    EXPECT_TRUE(IsNear(path.GetPoint(4), Vec3{10, 0, 0} + handle));
    path.DeleteSegment(6);
    EXPECT_EQ(path.NumPoints(), 4);
    EXPECT_EQ(path.GetPoint(3), (Vec3{10, 0, 0}));
}

TEST_F(RoadGraph, ARoadKeepsItsLanesAndNamesTheirConnectors) {
    auto& road = SceneObject::Create("HighStreet").Add<Road>();
    road.SetRoadProperties(50, 2);
    // The ban on type 0 must survive both the new lane and the change to three types, which leaves
    // {1, 2}. The added lane takes the speed passed in, 80.
    road.lanes[1].allowedCars[0] = false;
    road.nrOfLanes = 3;
    road.UpdateLaneNumber(80, 2);
    road.lanes[1].UpdateAllowedCars(3);
    EXPECT_EQ(road.GetAllowedCars(1), (std::vector{1, 2}));
    EXPECT_TRUE(road.lanes[2].laneDirection && !road.lanes[1].laneDirection);
    EXPECT_EQ(road.lanes[2].laneSpeed, 80);

    SceneObject& lane = road.Object().AddChild("Lanes").AddChild("Lane0");
    auto& first = lane.AddChild("A").Add<WaypointSettings>();
    road.AddLaneConnector(&first, &lane.AddChild("B").Add<WaypointSettings>(), 0);
    EXPECT_EQ(first.Object().Name(), "HighStreet-Lane0-In");
    // Switching swaps the two connectors, so the same object changes its name and moves to the
    // outgoing edge.
    road.SwitchDirection(0);
    EXPECT_EQ(first.Object().Name(), "HighStreet-Lane0-Out");
    EXPECT_EQ(road.lanes[0].laneEdges.outConnector.Get(), &first);
}

}  // namespace
}  // namespace driftline::BrixTrafficSystem

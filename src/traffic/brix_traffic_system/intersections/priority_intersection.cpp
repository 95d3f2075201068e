/*
 * Decides which road of a give-way crossing may drive, entirely within IsPathFree. Each call
 * weighs the asking road against the one noted as next, completes a pending change once the
 * crossing is empty, and then answers whether the asking road holds the turn. Nothing happens per
 * frame, so the turn moves only while cars keep asking.
 */
#include "traffic/brix_traffic_system/intersections/priority_intersection.h"

#include "engine/scene/time.h"

namespace driftline::BrixTrafficSystem {

namespace {

constexpr int roadsInCycle = 4;
constexpr int mostCarsInside = 3;
constexpr float longestTurn = 3.0f;

}  // namespace

void PriorityIntersection::Initialize(WaypointManager& waypointManager, float greenLightTime,
                                      float yellowLightTime) {
    GenericIntersection::Initialize(waypointManager, greenLightTime, yellowLightTime);
    requiredTime = longestTurn;
    for (const IntersectionStopWaypointsIndex& road : enterWaypoints) {
        Claim(waypointManager, road.roadWaypoints, {.giveWay = true, .enter = true});
    }
}

bool PriorityIntersection::IsPathFree(int waypointIndex) {
    const std::optional<int> listed = RoadOf(waypointIndex);
    const int road = listed.value_or(0);
    WeighClaim(road);
    // A pending change refuses every road, the current one included, until the last car inside has
    // left.
    if (changeRequested) {
        if (!carsInIntersection.empty()) {
            return false;
        }
        currentRoadIndex = tempRoadIndex;
        changeRequested = false;
    }
    // Compares the optional itself: an empty one equals no road, so a waypoint outside the listed
    // roads is never let in.
    if (Count(carsInIntersection) <= mostCarsInside && listed == currentRoadIndex) {
        return true;
    }
    // The way in for a road that rank keeps out. With road 0 both current and next, road 3 is
    // three places on and can claim only once this time has passed; the change itself waits for a
    // later call.
    if (Time::SinceSceneLoad() - currentTime > requiredTime) {
        RequestTurn(road);
    }
    return false;
}

std::optional<int> PriorityIntersection::RoadOf(int waypointIndex) const {
    for (int road = 0; road < Count(enterWaypoints); ++road) {
        if (std::ranges::count(enterWaypoints[road].roadWaypoints, waypointIndex) > 0) {
            return road;
        }
    }
    return std::nullopt;
}

// A road goes before the two that precede it in the cycle.
void PriorityIntersection::WeighClaim(int road) {
    const bool outranksNext = road > tempRoadIndex || (road == 0 && tempRoadIndex == roadsInCycle - 1);
    // Wraps round the cycle: with road 3 next, road 0 gives (0 - 3 + 4) % 4 = 1 and road 1 gives
    // 2, so either can displace it, while road 2 gives 3 and cannot.
    const int placesAfterNext = (road - tempRoadIndex + roadsInCycle) % roadsInCycle;
    // The road that has the turn keeps it if it outranks the one waiting, as road 1 does against
    // road 0.
    if (road == currentRoadIndex && outranksNext) {
        changeRequested = false;
    } else if (std::max(road, tempRoadIndex) < roadsInCycle &&
               (placesAfterNext == 1 || placesAfterNext == 2)) {
        RequestTurn(road);
    }
}

void PriorityIntersection::RequestTurn(int road) {
    tempRoadIndex = road;
    changeRequested = true;
    currentTime = Time::SinceSceneLoad();
}

}  // namespace driftline::BrixTrafficSystem

/*
 * Steps a crossing with lights through green and yellow, road by road. Initialize claims the
 * approaches and picks a random first green; UpdateIntersection then measures the clock it is
 * given against currentTime to find out when a phase is over. Colours are written to
 * intersectionState first and then published by ApplyColorChanges, which raises the stop event for
 * the approach waypoints and sets the lamps. Start-up, the cycle and forced changes all reach a
 * new green through TurnGreen.
 */
#include "traffic/brix_traffic_system/intersections/traffic_lights_intersection.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "traffic/brix_traffic_system/events.h"

namespace driftline::BrixTrafficSystem {

using enum TrafficLightsColor;

TrafficLightsIntersection::TrafficLightsIntersection(std::string name, ApproachRoads stopWaypoints,
                                                     float greenLightTime, float yellowLightTime,
                                                     std::vector<int> exitWaypoints)
    : GenericIntersection(std::move(name), std::move(exitWaypoints)),
      stopWaypoints(std::move(stopWaypoints)),
      greenLightTime(greenLightTime),
      yellowLightTime(yellowLightTime) {}

void TrafficLightsIntersection::Initialize(WaypointManager& waypointManager, float greenTime,
                                           float yellowTime) {
    nrOfRoads = Count(stopWaypoints);
    // Leaves before any waypoint is claimed, and the count of 0 keeps UpdateIntersection idle.
    if (nrOfRoads == 0) {
        Log::Warning("Intersection {} has some unassigned references", name);
        return;
    }
    GenericIntersection::Initialize(waypointManager, greenTime, yellowTime);
    for (const IntersectionStopWaypointsIndex& road : stopWaypoints) {
        Claim(waypointManager, road.roadWaypoints, {.stop = true, .enter = true});
    }
    // Has to come before TurnGreen, which refuses a road that has no entry here.
    intersectionState.assign(nrOfRoads, Red);
    TurnGreen(Random().Range(0, nrOfRoads));
    currentTime = 0.0f;
    greenLightTime = greenTime >= 0.0f ? greenTime : greenLightTime;
    yellowLightTime = yellowTime >= 0.0f ? yellowTime : yellowLightTime;
}

void TrafficLightsIntersection::UpdateIntersection(float realtimeSinceStartup) {
    if (stopUpdate || nrOfRoads == 0) {
        return;
    }
    const float elapsed = realtimeSinceStartup - currentTime;
    // Without exits no car is ever counted out.
    const bool isClear = carsInIntersection.empty() || exitWaypoints.empty();
    // With 10 seconds of green and 2 of yellow, a green begun at 30 ends on the first update past
    // 40. If that update comes at 40.1, yellow ends on the first one past 42.1 that finds the
    // crossing clear.
    if (!yellowLight && elapsed > greenLightTime) {
        ChangeCurrentRoadColors(currentRoad, Yellow);
        ApplyColorChanges();
        yellowLight = true;
        currentTime = realtimeSinceStartup;
    } else if (yellowLight && elapsed > yellowLightTime && isClear) {
        // The index wraps: with three roads, road 2 is followed by 3 % 3 = 0.
        TurnGreen(GetValidValue(currentRoad + 1));
        currentTime = realtimeSinceStartup;
    }
}

void TrafficLightsIntersection::SetGreenRoad(int roadIndex, bool doNotChangeAgain) {
    // A refused road leaves the cycle as it was. An accepted one with doNotChangeAgain set halts
    // the cycle until a later call passes false.
    if (TurnGreen(roadIndex)) {
        stopUpdate = doNotChangeAgain;
    }
}

bool TrafficLightsIntersection::TurnGreen(int road) {
    // Checked before anything else changes, so a bad index cannot leave all roads red or
    // currentRoad out of range.
    if (!ChangeCurrentRoadColors(road, Green)) {
        return false;
    }
    ChangeAllRoadsExceptSelectd(road, Red);
    currentRoad = road;
    yellowLight = false;
    ApplyColorChanges();
    return true;
}

bool TrafficLightsIntersection::ChangeCurrentRoadColors(int road, TrafficLightsColor newColor) {
    if (!HasIndex(intersectionState, road)) {
        Log::Error("{}is grated than the max number of roads for intersection {}", road, name);
        return false;
    }
    intersectionState[road] = newColor;
    return true;
}

void TrafficLightsIntersection::ChangeAllRoadsExceptSelectd(int selectedRoad, TrafficLightsColor newColor) {
    for (int road = 0; road < Count(intersectionState); ++road) {
        if (road != selectedRoad) {
            intersectionState[road] = newColor;
        }
    }
}

void TrafficLightsIntersection::ApplyColorChanges() {
    // Filled in on first use, so a behaviour set earlier is kept. One set later shows from the
    // next colour change on, since setting it does not redraw the lamps.
    if (!trafficLightsBehaviour) {
        trafficLightsBehaviour = TrafficLightsBehaviours::DefaultBehaviour;
    }
    for (int road = 0; road < Count(intersectionState); ++road) {
        // A state beyond the approach roads has no waypoints or lamps to update.
        if (!HasIndex(stopWaypoints, road)) {
            Log::Info("Update pedestrian waypoints");
            continue;
        }
        // Yellow already counts as stop, which lets the crossing empty before the next road gets
        // green.
        UpdateCurrentIntersectionWaypoints(road, intersectionState[road] != Green);
        const IntersectionStopWaypointsIndex& lamps = stopWaypoints[road];
        trafficLightsBehaviour(intersectionState[road], lamps.redLightObjects, lamps.yellowLightObjects,
                               lamps.greenLightObjects, name);
    }
}

void TrafficLightsIntersection::UpdateCurrentIntersectionWaypoints(int road, bool stop) const {
    for (const int waypoint : stopWaypoints[road].roadWaypoints) {
        WaypointEvents::TriggerTrafficLightChangedEvent(waypoint, stop);
    }
}

}  // namespace driftline::BrixTrafficSystem

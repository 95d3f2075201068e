/*
 * Passes the traffic's work on to the intersections. Initialize subscribes to changes of the
 * active set, prepares every intersection and then applies the first set. After that
 * UpdateIntersections adds up frame time and hands the sum to the active ones only, while lamp
 * behaviour and forced greens go to the full list and so reach inactive ones too.
 */
#include "traffic/brix_traffic_system/intersections/intersection_manager.h"

#include "traffic/brix_traffic_system/waypoint_manager.h"

namespace driftline::BrixTrafficSystem {

IntersectionManager& IntersectionManager::Initialize(IntersectionList all, const IntersectionList& active,
                                                     WaypointManager& waypoints, float greenLightTime,
                                                     float yellowLightTime, bool debug, bool stopUpdate) {
    IntersectionEvents::onActiveIntersectionsChanged.Subscribe(*this,
                                                               &IntersectionManager::SetActiveIntersection);
    allIntersections = std::move(all);
    waypointManager = waypoints;
    debugIntersections = debug;
    stopIntersectionUpdate = stopUpdate;
    for (const auto& intersection : allIntersections) {
        intersection->Initialize(waypoints, greenLightTime, yellowLightTime);
    }
    SetActiveIntersection(active);
    return *this;
}

void IntersectionManager::SetActiveIntersection(const IntersectionList& active) {
    for (const auto& intersection : active) {
        // With A and B active and a new list of B and C, only C is reset. B keeps the cars it has
        // counted, and A keeps its old list until it is activated again.
        if (std::ranges::count(activeIntersections, intersection) == 0) {
            intersection->ResetIntersection();
        }
    }
    // Replaced after the loop, which needs the old list to tell which ones are new.
    activeIntersections = active;
}

void IntersectionManager::UpdateIntersections() {
    realtimeSinceStartup += Time::Delta();
    // The clock runs on for inactive intersections as well, so one that comes back may find its
    // phase already overdue.
    for (const auto& intersection : activeIntersections) {
        intersection->UpdateIntersection(realtimeSinceStartup);
    }
}

void IntersectionManager::RemoveCarFromIntersection(int index) const {
    // The caller need not know where the car is: removing it from an intersection that does not
    // list it does nothing.
    for (const auto& intersection : activeIntersections) {
        intersection->RemoveCar(index);
    }
}

void IntersectionManager::SetTrafficLightsBehaviour(
    const TrafficLightsBehaviour& trafficLightsBehaviour) const {
    for (const auto& intersection : allIntersections) {
        intersection->SetTrafficLightsBehaviour(trafficLightsBehaviour);
    }
}

void IntersectionManager::SetRoadToGreen(std::string_view intersectionName, int roadIndex,
                                         bool doNotChangeAgain) const {
    // There is no early exit: every intersection of that name is switched, and an unknown name
    // does nothing.
    for (const auto& intersection : allIntersections) {
        if (intersection->name == intersectionName) {
            intersection->SetGreenRoad(roadIndex, doNotChangeAgain);
        }
    }
}

}  // namespace driftline::BrixTrafficSystem

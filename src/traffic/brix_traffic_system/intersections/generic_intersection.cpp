/*
 * Ties an intersection to its waypoints: start-up empties the list of cars inside and marks the
 * exits, and derived kinds then mark their approach roads through the same Claim.
 */
#include "traffic/brix_traffic_system/intersections/generic_intersection.h"

#include "traffic/brix_traffic_system/waypoint_manager.h"

namespace driftline::BrixTrafficSystem {

void GenericIntersection::Initialize(WaypointManager& waypointManager, float /*greenLightTime*/,
                                     float /*yellowLightTime*/) {
    carsInIntersection.clear();
    Claim(waypointManager, exitWaypoints, {.exit = true});
}

void GenericIntersection::Claim(const WaypointManager& waypointManager, const std::vector<int>& waypoints,
                                Waypoint::Role role) {
    for (const int index : waypoints) {
        // An index for which the manager returns null is skipped, and the rest of the list is
        // still claimed.
        if (Waypoint* waypoint = waypointManager.GetWaypoint(index)) {
            waypoint->SetIntersection(*this, role);
        }
    }
}

}  // namespace driftline::BrixTrafficSystem

#pragma once

#include <optional>

#include "traffic/brix_traffic_system/waypoint.h"
#include "traffic/brix_urban_assets/waypoint_manager_base.h"

namespace driftline::BrixTrafficSystem {

/// Adds what cars need to know of the graph: limits, lights, intersections and who is where on a lane.
class WaypointManager : public BrixUrbanAssets::WaypointManagerBase {
public:
    void Initialize(const std::vector<WaypointPtr>& waypoints, int nrOfVehicles, bool debug,
                    bool debugDisabled);

    Waypoint* GetWaypoint(int index) const {
        return dynamic_cast<Waypoint*>(WaypointManagerBase::GetWaypoint(index));
    }
    /// km/h.
    float GetMaxSpeed(int vehicleIndex) const;
    bool IsSameTarget(int vehicleIndex1, int VehicleIndex2) const;
    bool IsInIntersection(int vehicleIndex) const;
    bool CanEnterIntersection(int vehicleIndex) const;
    bool CanContinueStraight(int vehicleIndex, int carType) const;

    /// How many waypoints cover that many metres here.
    int GetNrOfWaypointsToCheck(int vehicleIndex, float lookDistance) const;
    /// Whether no other car is heading for the waypoint or the lane behind it, so many waypoints deep.
    bool AllPreviousWaypointsAreFree(int vehicleIndex, int freeWaypointsNeeded, int waypointToCheck) const;
    /// 1 or 2 for the car that is further along the lane; 0 when the graph does not tell.
    int IsInFront(int vehicleIndex1, int vehicleIndex2) const;

    /// Also tells the car when it will have to stop or give way there.
    void SetNextWaypoint(int vehicleIndex, int waypointIndex) override;
    void TrafficLightChanged(int waypointIndex, bool newValue) const;

private:
    const Waypoint* TargetOf(int vehicleIndex) const {
        return GetWaypoint(GetTargetWaypointIndex(vehicleIndex));
    }
    bool IsTargetFree(const Waypoint* waypoint, int level, const Waypoint* initialWaypoint) const;
    /// Nothing when the lane ends first.
    std::optional<int> HopsBetween(int from, int to) const;
};

}  // namespace driftline::BrixTrafficSystem

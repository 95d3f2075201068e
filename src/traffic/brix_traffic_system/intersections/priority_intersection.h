#pragma once

#include <optional>

#include "traffic/brix_traffic_system/intersections/generic_intersection.h"

namespace driftline::BrixTrafficSystem {

/// Lets one of up to four roads through at a time, and passes the turn on when cars wait on another.
class PriorityIntersection : public GenericIntersection {
public:
    PriorityIntersection(std::string name, ApproachRoads enterWaypoints, std::vector<int> exitWaypoints)
        : GenericIntersection(std::move(name), std::move(exitWaypoints)),
          enterWaypoints(std::move(enterWaypoints)) {}

    ApproachRoads enterWaypoints;
    float currentTime = 0.0f;   ///< When the turn was last asked for.
    float requiredTime = 0.0f;  ///< After that long any road may ask for it.
    int currentRoadIndex = 0;
    int tempRoadIndex = 0;  ///< The road that goes next.
    bool changeRequested = false;

    void Initialize(WaypointManager& waypointManager, float greenLightTime, float yellowLightTime) override;
    /// Asking is also what claims the turn.
    bool IsPathFree(int waypointIndex) override;
    ApproachRoads GetWaypoints() const override { return enterWaypoints; }

private:
    std::optional<int> RoadOf(int waypointIndex) const;
    void WeighClaim(int road);
    void RequestTurn(int road);
};

}  // namespace driftline::BrixTrafficSystem

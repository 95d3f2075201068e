/*
 * Extends the graph node with what a car must obey there: a speed limit, stop and give-way flags,
 * and the intersection it belongs to, if one has been set. WaypointManager reads the flags when a
 * car takes the node as its target.
 */
#pragma once

#include "engine/core/ref.h"
#include "traffic/brix_traffic_system/types.h"
#include "traffic/brix_urban_assets/waypoint_base.h"

namespace driftline::BrixTrafficSystem {

using BrixUrbanAssets::noWaypoint;

class IIntersection;

struct Waypoint : BrixUrbanAssets::WaypointBase {
    /// A dead end gives way, whatever is asked.
    Waypoint(std::string name, int listIndex, Vec3 position, std::vector<VehicleTypes> allowedCars,
             std::vector<int> neighbors, std::vector<int> prev, std::vector<int> otherLanes, int maxSpeed,
             bool giveWay);

    // Allows() does not look here but in the inherited `allowedAgents`.
    std::vector<VehicleTypes> allowedCars;
    int maxSpeed;  ///< km/h.
    bool giveWay;
    bool enter = false;
    bool exit = false;
    // Not fixed: WaypointManager::TrafficLightChanged rewrites it, and tells the cars already
    // heading here.
    bool stop = false;
    Ref<IIntersection> associatedIntersection;

    struct Role {
        bool giveWay = false;
        bool stop = false;
        bool enter = false;
        bool exit = false;
    };

    void SetIntersection(IIntersection& intersection, Role role);
    bool IsInIntersection() const { return associatedIntersection.Get() != nullptr; }
    /// Whether its intersection lets a car go on from here.
    bool CanChange() const;
    void Passed(int vehicleIndex) override;
};

using WaypointPtr = std::shared_ptr<Waypoint>;

}  // namespace driftline::BrixTrafficSystem

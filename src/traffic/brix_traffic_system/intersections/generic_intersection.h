/*
 * Defines what traffic asks of an intersection, and the bookkeeping that its concrete kinds share.
 * Initialize ties the waypoints to the intersection; from then on VehicleEnter and VehicleLeft
 * keep the list of cars inside, which derived kinds read before they let a turn change. The update
 * and lamp operations do nothing here, so a manager can call them on any kind without asking which
 * it is.
 */
#pragma once

#include "traffic/brix_traffic_system/intersections/traffic_lights_behaviours.h"
#include "traffic/brix_traffic_system/waypoint.h"

namespace driftline::BrixTrafficSystem {

class WaypointManager;

/// One road into an intersection.
struct IntersectionStopWaypointsIndex {
    // Indices, resolved through WaypointManager::GetWaypoint when the road is claimed.
    std::vector<int> roadWaypoints;
    Lamps redLightObjects{};
    Lamps yellowLightObjects{};
    Lamps greenLightObjects{};
};

/// The same while it is authored.
struct IntersectionStopWaypoints {
    std::vector<WaypointPtr> roadWaypoints;
    Lamps redLightObjects{};
    Lamps yellowLightObjects{};
    Lamps greenLightObjects{};
};

using ApproachRoads = std::vector<IntersectionStopWaypointsIndex>;

class IIntersection {
public:
    virtual bool IsPathFree(int waypointIndex) = 0;
    virtual void VehicleLeft(int vehicleIndex) = 0;
    virtual void VehicleEnter(int vehicleIndex) = 0;
    /// Takes its waypoints over. A time below 0 leaves it its own.
    virtual void Initialize(WaypointManager& waypointManager, float greenLightTime,
                            float yellowLightTime) = 0;
    virtual void UpdateIntersection(float realtimeSinceStartup) = 0;

protected:
    // Protected and not virtual, so nobody can delete an intersection through this interface; the
    // owner has to hold a more derived type.
    ~IIntersection() = default;
};

/// Counts the cars that are inside, and by itself lets none in.
class GenericIntersection : public Tracked, public IIntersection {
public:
    GenericIntersection(std::string name, std::vector<int> exitWaypoints)
        : name(std::move(name)), exitWaypoints(std::move(exitWaypoints)) {}

    std::string name;
    // One entry for each VehicleEnter, so a car that enters twice is listed twice.
    std::vector<int> carsInIntersection;
    std::vector<int> exitWaypoints;

    void Initialize(WaypointManager& waypointManager, float greenLightTime, float yellowLightTime) override;
    virtual void ResetIntersection() { carsInIntersection.clear(); }
    void UpdateIntersection(float /*realtimeSinceStartup*/) override {}
    bool IsPathFree(int /*waypointIndex*/) override { return false; }
    void VehicleEnter(int vehicleIndex) override { carsInIntersection.push_back(vehicleIndex); }
    // Erases every entry of that car, so one call undoes a double entry. An index that is not
    // listed changes nothing.
    void VehicleLeft(int vehicleIndex) override { std::erase(carsInIntersection, vehicleIndex); }
    // Returned by value: editing the result does not change the intersection's own list of roads.
    virtual ApproachRoads GetWaypoints() const { return {}; }
    virtual void ResetIntersections(Vec3 /*center*/, float /*radius*/) {}
    virtual void SetTrafficLightsBehaviour(const TrafficLightsBehaviour& /*behaviour*/) {}
    virtual void SetGreenRoad(int /*roadIndex*/, bool /*doNotChangeAgain*/) {}
    virtual void RemoveCar(int index) { VehicleLeft(index); }

protected:
    void Claim(const WaypointManager& waypointManager, const std::vector<int>& waypoints,
               Waypoint::Role role);
};

}  // namespace driftline::BrixTrafficSystem

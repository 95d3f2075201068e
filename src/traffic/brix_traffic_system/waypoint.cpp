/*
 * Builds a waypoint and ties it to an intersection. After SetIntersection, CanChange asks that
 * intersection whether the path is free, and Passed tells it which cars come and go.
 */
#include "traffic/brix_traffic_system/waypoint.h"

#include "traffic/brix_traffic_system/intersections/generic_intersection.h"

namespace driftline::BrixTrafficSystem {

// A waypoint without neighbors gives way whatever the argument says. That test runs in the
// initializer list, before the body moves neighbors away.
Waypoint::Waypoint(std::string name, int listIndex, Vec3 position, std::vector<VehicleTypes> allowedCars,
                   std::vector<int> neighbors, std::vector<int> prev, std::vector<int> otherLanes,
                   int maxSpeed, bool giveWay)
    : allowedCars(std::move(allowedCars)), maxSpeed(maxSpeed), giveWay(giveWay || neighbors.empty()) {
    this->name = std::move(name);
    this->listIndex = listIndex;
    this->position = position;
    this->neighbors = std::move(neighbors);
    this->prev = std::move(prev);
    this->otherLanes = std::move(otherLanes);
    // The parameter of the same name has been moved from, hence the member.
    for (const VehicleTypes type : this->allowedCars) {
        allowedAgents.push_back(static_cast<int>(type));
    }
}

void Waypoint::SetIntersection(IIntersection& intersection, Role role) {
    associatedIntersection = intersection;
    // Replaces the value that the constructor worked out.
    giveWay = role.giveWay;
    stop = role.stop;
    enter = role.enter;
    exit = role.exit;
}

bool Waypoint::CanChange() const {
    // Outside an intersection the answer is false, and IsPathFree is not called.
    return IsInIntersection() && associatedIntersection->IsPathFree(listIndex);
}

void Waypoint::Passed(int vehicleIndex) {
    if (!IsInIntersection()) {
        return;
    }
    // A waypoint marked as both counts as an exit.
    if (exit) {
        associatedIntersection->VehicleLeft(vehicleIndex);
    } else if (enter) {
        associatedIntersection->VehicleEnter(vehicleIndex);
    }
}

}  // namespace driftline::BrixTrafficSystem

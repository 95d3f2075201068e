/*
 * Compares pooled cars by heading and by their order on the road, from the positions and
 * directions of the registered objects.
 */
#include "traffic/brix_traffic_system/vehicle_positioning_system.h"

#include "traffic/brix_traffic_system/waypoint_manager.h"

namespace driftline::BrixTrafficSystem {

namespace {

constexpr float opposedFrom = -0.5f;
constexpr float rollingBackFrom = -0.1f;

}  // namespace

VehiclePositioningSystem& VehiclePositioningSystem::Initialize(int nrOfCars, WaypointManager& waypoints) {
    // Cars have to be added after this call, since it empties the list that their indices refer
    // to.
    allVehicles.clear();
    allVehicles.reserve(nrOfCars);
    waypointManager = waypoints;
    return *this;
}

bool VehiclePositioningSystem::IsSameOrientation(Vec3 heading1, Vec3 heading2) {
    return Dot(heading1.Normalized(), heading2.Normalized()) > opposedFrom;
}

bool VehiclePositioningSystem::IsGoingForward(Vec3 velicity, Vec3 heading) {
    // Nothing is normalised here, so with a heading of length 1 the limit is a speed: rolling back
    // at 0.05 still passes, at 0.2 it does not.
    return Dot(velicity, heading) > rollingBackFrom;
}

int VehiclePositioningSystem::IsInFront(int index1, int index2) const {
    const Vec3 first = GetPosition(index1);
    const Vec3 second = GetPosition(index2);
    // Cars with the same target are ranked by their distance to it; a tie gives 2.
    if (waypointManager->IsSameTarget(index1, index2)) {
        const Vec3 target = waypointManager->GetTargetWaypointPosition(index1);
        return (first - target).LengthSquared() < (second - target).LengthSquared() ? 1 : 2;
    }
    // Zero means that the waypoints give no order, and geometry has to decide.
    if (const int onLane = waypointManager->IsInFront(index1, index2); onLane != 0) {
        return onLane;
    }
    // Measures along the second car's heading: if it is 5 units past the first, the product is 5
    // and it leads. Cars level with each other also give 2.
    return Dot(GetForwardVector(index2), second - first) >= 0.0f ? 2 : 1;
}

}  // namespace driftline::BrixTrafficSystem

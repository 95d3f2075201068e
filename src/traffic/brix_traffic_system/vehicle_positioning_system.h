#pragma once

#include "engine/scene/component.h"

namespace driftline::BrixTrafficSystem {

class WaypointManager;

/// Where the pooled cars are in relation to each other.
class VehiclePositioningSystem : public Component {
public:
    std::vector<Ref<SceneObject>> allVehicles;  ///< In the pool's order.
    Ref<WaypointManager> waypointManager;

    VehiclePositioningSystem& Initialize(int nrOfCars, WaypointManager& waypoints);
    void AddCar(SceneObject& transform) { allVehicles.emplace_back(transform); }

    Vec3 GetPosition(int index) const { return allVehicles.at(index)->Position(); }
    Vec3 GetForwardVector(int index) const { return allVehicles.at(index)->Forward(); }
    Vec3 GetUpVector(int index) const { return allVehicles.at(index)->Up(); }
    Vec3 GetRightVector(int index) const { return allVehicles.at(index)->Right(); }

    /// Both hold up to 120 degrees apart.
    static bool IsSameOrientation(Vec3 heading1, Vec3 heading2);
    static bool IsSameHeading(Vec3 myHeading, Vec3 othervelocity) {
        return IsSameOrientation(myHeading, othervelocity);
    }
    /// Standing still counts.
    static bool IsGoingForward(Vec3 velicity, Vec3 heading);
    /// 1 when the first car is ahead, and 2 when the second is.
    int IsInFront(int index1, int index2) const;
};

}  // namespace driftline::BrixTrafficSystem

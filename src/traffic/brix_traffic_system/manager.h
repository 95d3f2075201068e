#pragma once

#include "traffic/brix_traffic_system/configuration.h"
#include "traffic/brix_traffic_system/events.h"
#include "traffic/brix_traffic_system/intersections/traffic_lights_behaviours.h"
#include "traffic/brix_urban_assets/waypoint_base.h"

namespace driftline::BrixTrafficSystem {

/// Picks where to spawn a car among the grid cells around a viewer: (neighbors, position, direction,
/// carType).
using SpawnWaypointSelector = std::function<int(const std::vector<Vec2>&, Vec3, Vec3, VehicleTypes)>;

/// Neither selector ever finds a place.
struct GetBestNeighbor {
    static int GetRandomSpawnWaypoint(const std::vector<Vec2>& /*neighbors*/, Vec3 /*position*/,
                                      Vec3 /*direction*/, VehicleTypes /*carType*/) {
        return BrixUrbanAssets::noWaypoint;
    }

    static int GetForwardSpawnWaypoint(const std::vector<Vec2>& /*neighbors*/, Vec3 /*position*/,
                                       Vec3 /*direction*/, VehicleTypes /*carType*/) {
        return BrixUrbanAssets::noWaypoint;
    }
};

/// Holds no behaviour: nothing adds or removes pooled cars.
class DensityManager : public Component {};

/// The way into the pooled traffic. The package has no driving loop and the game does not use it, so every
/// entry returns at once. The city's traffic is Roadwise.
class Manager {
public:
    using Cameras = std::vector<SceneObject*>;

    static void Initialize(SceneObject* /*activeCamera*/, int /*nrOfVehicles*/,
                           const VehiclePool& /*carPool*/, float /*minDistanceToAdd*/,
                           float /*distanceToRemove*/) {}
    static void Initialize(SceneObject* /*activeCamera*/, int /*nrOfVehicles*/,
                           const VehiclePool& /*carPool*/, float /*minDistanceToAdd*/,
                           float /*distanceToRemove*/, float /*masterVolume*/) {}
    static void Initialize(SceneObject* /*activeCamera*/, int /*nrOfVehicles*/,
                           const VehiclePool& /*carPool*/, float /*minDistanceToAdd*/,
                           float /*distanceToRemove*/, float /*greenLightTime*/, float /*yellowLightTime*/) {}
    static void Initialize(SceneObject* /*activeCamera*/, int /*nrOfVehicles*/,
                           const VehiclePool& /*carPool*/, float /*minDistanceToAdd*/,
                           float /*distanceToRemove*/, float /*masterVolume*/, float /*greenLightTime*/,
                           float /*yelloLightTime*/) {}
    static void Initialize(const Cameras& /*activeCameras*/, int /*nrOfVehicles*/,
                           const VehiclePool& /*carPool*/, float /*minDistanceToAdd*/,
                           float /*distanceToRemove*/, float /*masterVolume*/, float /*greenLightTime*/,
                           float /*yelloLightTime*/) {}

    static void SetCamera(SceneObject* /*activeCamera*/) {}
    static void SetCameras(const Cameras& /*activeCameras*/) {}
    static void SetTrafficDensity(int /*nrOfVehicles*/) {}
    static void SetActiveSquares(int /*level*/) {}
    static void ClearTrafficOnArea(Vec3 /*center*/, float /*radius*/) {}
    static void DisableAreaWaypoints(Vec3 /*center*/, float /*radius*/) {}
    static void EnableAllWaypoints() {}

    static void UpdateVehicleLights(bool /*on*/) {}
    static void SetEngineVolume(float /*volume*/) {}
    static void AddVehicle(Vec3 /*position*/, VehicleTypes /*vehicleType*/) {}
    static void RemoveVehicle(int /*vehicleIndex*/) {}
    static void RemoveVehicle(SceneObject& /*vehicle*/) {}
    static void StopVehicleDriving(SceneObject& /*vehicle*/) {}
    static void TriggerColliderRemovedEvent(Collider& /*collider*/) {}

    static void SetIntersectionRoadToGreen(std::string_view /*intersectionName*/, int /*roadIndex*/,
                                           bool /*doNotChangeAgain*/) {}
    static void SetTrafficLightsBehaviour(const TrafficLightsBehaviour& /*trafficLightsBehaviour*/) {}
    static void SetSpawnWaypointSelectorDelegate(const SpawnWaypointSelector& /*spawnWaypointSelector*/) {}
    static void SetPlayerInteractionDelegate(const EnvironmentInteraction& /*interaction*/) {}
    static void SetBuildingInteractionDelegate(const EnvironmentInteraction& /*interaction*/) {}
    static void SetDynamicObjectInteractionDelegate(const EnvironmentInteraction& /*interaction*/) {}
};

}  // namespace driftline::BrixTrafficSystem

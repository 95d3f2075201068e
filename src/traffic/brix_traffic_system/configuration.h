/*
 * Declares the settings of the traffic: which vehicles may appear, which layers they deal with,
 * what to draw for debugging, and how many cars surround one player or several. These types hold
 * values and defaults but no behaviour of their own. Both traffic components refer to a shared
 * VehiclePool, so several of them can use the same one.
 */
#pragma once

#include "engine/scene/template.h"
#include "traffic/brix_traffic_system/types.h"
#include "traffic/brix_urban_assets/road_base.h"

namespace driftline::BrixTrafficSystem {

struct CarType {
    Template vehiclePrefab{};
    int percent = 1;  ///< Its weight among the pool's entries.
};

struct VehiclePool {
    // A new pool starts with one entry, whose prefab is still empty and has to be filled in.
    std::vector<CarType> trafficCars = std::vector<CarType>(1);
};

// Each mask starts with a number of its own from 8 to 12, so by default no two kinds of object
// share a layer.
struct LayerSetup {
    bool edited = false;
    LayerMask roadLayers = LayerMask::Of({8});
    LayerMask trafficLayers = LayerMask::Of({9});
    LayerMask buildingsLayers = LayerMask::Of({10});
    LayerMask obstaclesLayers = LayerMask::Of({11});
    LayerMask playerLayers = LayerMask::Of({12});
};

struct DebugSettings {
    bool debug = false;
    bool debugSpeed = false;
    bool debugAI = false;
    bool debugIntersections = false;
    bool debugWaypoints = false;
    bool debugDisabledWaypoints = false;
    bool stopIntersectionUpdate = false;
    bool drawBodyForces = false;
    bool drawRaycasts = false;
    bool debugDesnity = false;
};

/// A scene's traffic settings. It starts nothing; see Manager.
class TrafficComponent : public Component {
public:
    Ref<SceneObject> player;
    int nrOfVehicles = 1;
    // Null until a pool is assigned.
    std::shared_ptr<VehiclePool> vehiclePool;
    float minDistanceToAdd = 0.0f;
    float distanceToRemove = 0.0f;
    float yellowLightTime = -1.0f;  ///< Below 0 each intersection keeps its own time.
    float greenLightTime = -1.0f;
};

/// The same around several players.
class TrafficComponentMultiplayer : public Component {
public:
    std::vector<Ref<SceneObject>> players;
    int nrOfVehicles = 1;
    std::shared_ptr<VehiclePool> vehiclePool;
    float minDistanceToAdd = 100.0f;
    // The defaults leave 50 between the two distances; keep this one the larger when changing
    // either.
    float distanceToRemove = 150.0f;
    float yellowLightTime = -1.0f;
    float greenLightTime = -1.0f;
};

// Adds nothing to its base, but gives this traffic system a road type of its own.
class Road : public BrixUrbanAssets::RoadBase {};

/// A waypoint as it is authored.
class WaypointSettings : public BrixUrbanAssets::WaypointSettingsBase {
public:
    std::vector<VehicleTypes> allowedCars;
    int maxSpeed = 0;
    bool giveWay = false;
    bool enter = false;
    bool exit = false;
    bool speedLocked = false;
    bool carsLocked = false;
};

}  // namespace driftline::BrixTrafficSystem

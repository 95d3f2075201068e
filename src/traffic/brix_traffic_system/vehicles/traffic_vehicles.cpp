/*
 * Builds the pool of cars up front, then lends them out through the idle list. Initialize spawns
 * cars through LoadCar, which numbers each one and parks it with DisableVehicle. GetIdleVehicle
 * takes a car off the list for the road, and DisableVehicle brings it back.
 */
#include "traffic/brix_traffic_system/vehicles/traffic_vehicles.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace driftline::BrixTrafficSystem {

TrafficVehicles& TrafficVehicles::Initialize(const VehiclePool& vehiclePool, int nrOfVehicles,
                                             LayerMask buildingLayers, LayerMask obstacleLayers,
                                             LayerMask playerLayers, float volume) {
    if (!trafficHolder) {
        trafficHolder = SceneObject::Create("TrafficHolder");
    }
    masterVolume = volume;

    int total = 0;
    for (const CarType& entry : vehiclePool.trafficCars) {
        total += entry.percent;
    }
    int loaded = 0;
    int percentSoFar = 0;
    // The running sum of percents sets how many cars there should be after each entry. With
    // percents 50, 30 and 20 and 5 cars, the entries get 2, 2 and 1. A rejected template still
    // uses up its share.
    for (const CarType& entry : vehiclePool.trafficCars) {
        percentSoFar += entry.percent;
        for (; loaded < nrOfVehicles && total * (loaded + 1) <= percentSoFar * nrOfVehicles; ++loaded) {
            LoadCar(entry.vehiclePrefab, buildingLayers, obstacleLayers, playerLayers);
        }
    }
    return *this;
}

void TrafficVehicles::LoadCar(const Template& carPrefab, LayerMask buildingLayers, LayerMask obstacleLayers,
                              LayerMask playerLayers) {
    if (!carPrefab || carPrefab.Read().Get<VehicleComponent>() == nullptr) {
        Log::Error("A template of the vehicle pool is not a traffic car");
        return;
    }
    SceneObject& copy = *carPrefab.Spawn({.worldPose = Pose{}, .parent = trafficHolder});
    VehicleComponent& car =
        copy.Get<VehicleComponent>()->Initialize(buildingLayers, obstacleLayers, playerLayers);
    // The index is the car's place in allVehicles, so it is taken before the car is added, and
    // DisableVehicle, which looks the car up there, comes after.
    car.SetIndex(Count(allVehicles));
    copy.SetName(copy.Name() + std::to_string(car.GetIndex()));
    allVehicles.emplace_back(car);
    DisableVehicle(car.GetIndex());
}

void TrafficVehicles::UpdateVehicleScripts(int index) {
    // Call car 0 first in a frame, or the cars before it get the last frame's time.
    if (index == 0) {
        realtimeSinceStartup += Time::Delta();
    }
    Car(index).UpdateEngineSound(masterVolume);
    Car(index).UpdateLights(realtimeSinceStartup);
}

void TrafficVehicles::DisableVehicle(int index) {
    VehicleComponent& car = Car(index);
    // A car listed twice could be handed out while it is already on the road.
    if (std::ranges::count(idleVehicles, &car, &Ref<VehicleComponent>::Get) == 0) {
        idleVehicles.emplace_back(car);
    }
    car.DeactivateVehicle();
}

int TrafficVehicles::GetIdleVehicleIndex() const {
    return idleVehicles.empty() ? noVehicle : Random().Range(0, Count(idleVehicles));
}

int TrafficVehicles::GetIdleVehicleIndexOfType(VehicleTypes type) const {
    const auto found = std::ranges::find(idleVehicles, type, &VehicleComponent::vehicleType);
    return found != idleVehicles.end() ? static_cast<int>(found - idleVehicles.begin()) : noVehicle;
}

VehicleComponent& TrafficVehicles::GetIdleVehicle(int vehicleIndex) {
    VehicleComponent& car = Idle(vehicleIndex);
    // Later cars move down one place, so a place found earlier may no longer hold.
    idleVehicles.erase(idleVehicles.begin() + vehicleIndex);
    return car;
}

}  // namespace driftline::BrixTrafficSystem

/*
 * Forwards calls to the pooled cars, which callers name by number. Two numberings are in use: a
 * car's index in allVehicles, which stays the same, and its place in idleVehicles, which shifts as
 * cars come and go. To send out a car, find a place, read the car's size by that place, then take
 * it with GetIdleVehicle and pass it to ActivateVehicle. DisableVehicle, which goes by the index,
 * brings it back.
 */
#pragma once

#include "traffic/brix_traffic_system/configuration.h"
#include "traffic/brix_traffic_system/vehicles/vehicle_component.h"

namespace driftline::BrixTrafficSystem {

/// The pool. Its cars are all made at the start, and go back and forth between the road and the idle list.
class TrafficVehicles : public Component {
public:
    // A car's place here equals its GetIndex, so removing or reordering entries would send calls
    // to the wrong car.
    std::vector<Ref<VehicleComponent>> allVehicles;
    // Taking a car out shifts the ones behind it, and a returning car goes to the end.
    std::vector<Ref<VehicleComponent>> idleVehicles;
    // Parent of the spawned cars; one that is already set is kept.
    Ref<SceneObject> trafficHolder;
    // Handed to a car when it is activated and again at each sound update.
    float masterVolume = 1.0f;
    float realtimeSinceStartup = 0.0f;  ///< The lamps' clock.

    /// Shares the cars out among the pool's entries by their percents.
    TrafficVehicles& Initialize(const VehiclePool& vehiclePool, int nrOfVehicles, LayerMask buildingLayers,
                                LayerMask obstacleLayers, LayerMask playerLayers, float volume);
    /// The template must carry a VehicleComponent.
    void LoadCar(const Template& carPrefab, LayerMask buildingLayers, LayerMask obstacleLayers,
                 LayerMask playerLayers);
    // Does not touch the idle list: take the car off with GetIdleVehicle first, or it could be
    // picked again while it drives.
    void ActivateVehicle(VehicleComponent& vehicle, Vec3 position, Quat rotation) const {
        vehicle.ActivateVehicle(position, rotation, masterVolume);
    }

    // By a car's index in the pool.
    int GetMaxSpeed(int index) const { return Car(index).GetMaxSpeed(); }
    // Upper end of the range from which GetMaxSpeed is rolled.
    int GetPossibleMaxSpeed(int index) const { return Car(index).maxPossibleSpeed; }
    float GetCurrentSpeed(int index) const { return Car(index).GetCurrentSpeed(); }
    Vec3 GetVelocity(int index) const { return Car(index).GetVelocity(); }
    Vec3 GetHeading(int index) const { return Car(index).GetHeading(); }
    Vec3 GetForwardVector(int index) const { return Car(index).GetForwardVector(); }
    Vec3 GetGroundDirection(int index) const { return Car(index).GetGroundDirection(); }
    // The first of the car's colliders, or null if it has none.
    Collider* GetCollider(int index) const { return Car(index).GetCollider(); }
    float GetVehicleLength(int index) const { return Car(index).length; }
    float GetOvertakeDistance(int index) const { return Car(index).GetOvertakeDistance(); }
    float GetSafeDistance(int index) const { return Car(index).GetSafeDistance(); }
    float GetSpringForce(int index) const { return Car(index).GetSpringForce(); }
    float GetPowerStep(int index) const { return Car(index).GetPowerStep(); }
    float GetBrakeStep(int index) const { return Car(index).GetBrakeStep(); }
    SpecialDriveActionTypes GetCurrentAction(int index) const { return Car(index).GetCurrentAction(); }
    void SetCurrentAction(int index, SpecialDriveActionTypes currentAction) const {
        Car(index).SetCurrentAction(currentAction);
    }
    // If the car's trigger is still blocked, this makes it report the obstacle that has been there
    // longest.
    void CurrentVehicleActionDone(int index) const { Car(index).VehicleStoppedReversing(); }
    void SetBlinkLights(int index, BlinkType blinkType) const { Car(index).SetBlinker(blinkType); }
    void SetReverseLights(int index, bool active) const { Car(index).SetReverseLights(active); }
    void SetBrakeLights(int index, bool active) const { Car(index).SetBrakeLights(active); }
    bool CanBeRemoved(int index) const { return Car(index).CanBeRemoved(); }
    /// Once a frame for each car; car 0 moves the clock on.
    void UpdateVehicleScripts(int index);
    void DisableVehicle(int index);

    // By a car's place in the idle list. The first two give noVehicle when there is none.
    int GetIdleVehicleIndex() const;
    int GetIdleVehicleIndexOfType(VehicleTypes type) const;
    /// Takes it off the list.
    VehicleComponent& GetIdleVehicle(int vehicleIndex);
    // From here to the width, the number is a place in the idle list; a car's index would pick out
    // a different car.
    VehicleTypes GetVehicleType(int vehicleIndex) const { return Idle(vehicleIndex).GetVehicleType(); }
    // How far the front trigger sits ahead of its parent's origin, along the local z axis.
    float GetFrontWheelOffset(int vehicleIndex) const {
        return Idle(vehicleIndex).frontTrigger->LocalPosition().z;
    }
    float GetHalfVehicleLength(int vehicleIndex) const { return Idle(vehicleIndex).length / 2.0f; }
    float GetVehicleHeight(int vehicleIndex) const { return Idle(vehicleIndex).coliderHeight; }
    /// Half of it.
    float GetVehicleWidth(int vehicleIndex) const { return Idle(vehicleIndex).colliderWidth / 2.0f; }

    // For every car.
    const std::vector<Ref<VehicleComponent>>& GetVehicleList() const { return allVehicles; }
    // Reaches idle cars too: they remember the setting, and ActivateVehicle applies it.
    void UpdateVehicleLights(bool on) const { TellAll(&VehicleComponent::SetMainLights, on); }
    // Cars on the road get the new volume at their next UpdateVehicleScripts.
    void UpdateMasterVolume(float volume) { masterVolume = volume; }
    void SetPlayerInteractionDelegate(const EnvironmentInteraction& interaction) const {
        TellAll(&VehicleComponent::SetPlayerInteractionDelegate, interaction);
    }
    void SetBuildingInteractionDelegate(const EnvironmentInteraction& interaction) const {
        TellAll(&VehicleComponent::SetBuildingInteractionDelegate, interaction);
    }
    void SetDynamicObjectInteractionDelegate(const EnvironmentInteraction& interaction) const {
        TellAll(&VehicleComponent::SetDynamicObjectInteractionDelegate, interaction);
    }
    // Cars that do not have this collider on their obstacle list ignore the call.
    void TriggerColliderRemovedEvent(Collider& collider) const {
        TellAll(&VehicleComponent::ColliderRemoved, collider);
    }

private:
    // Range-checked: at throws for an index outside the pool.
    VehicleComponent& Car(int index) const { return *allVehicles.at(index); }
    VehicleComponent& Idle(int vehicleIndex) const { return *idleVehicles.at(vehicleIndex); }

    // The argument is passed on as an lvalue, so a setter that takes an interaction by value gets
    // its own copy, and its move leaves nothing empty for the next car.
    template <class Command, class Argument>
    void TellAll(Command command, Argument& argument) const {
        for (const Ref<VehicleComponent>& car : allVehicles) {
            std::invoke(command, *car, argument);
        }
    }
};

}  // namespace driftline::BrixTrafficSystem

#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "traffic/brix_traffic_system/events.h"

namespace driftline::BrixTrafficSystem {

class EngineSoundComponent;
class VehicleLightsComponent;
class VisibilityScript;

struct Wheel {
    enum class WheelPosition { Front = 0, Back = 1, Other = 2 };

    Ref<SceneObject> wheelTransform;
    Ref<SceneObject> wheelGraphics{};
    WheelPosition wheelPosition = WheelPosition::Front;
    float wheelRadius = 0.0f;
    float wheelCircumference = 0.0f;
    float raycastLength = 0.0f;
    float maxSuspension = 0.0f;
};

/// The root of a pooled car. It reports what enters its front trigger and what it hits, and carries the
/// tuning for whatever drives it. vehicle_component_sensing.cpp holds the reporting.
class VehicleComponent : public Component, public TriggerListener, public ContactListener {
public:
    Ref<RigidBody> rb;
    Ref<SceneObject> carHolder;
    std::vector<Wheel> allWheels;
    Ref<SceneObject> frontTrigger;  ///< Its first child has the box.
    Ref<SceneObject> shadowHolder;
    VehicleTypes vehicleType = VehicleTypes::Car;

    float maxSuspension = 0.0f;
    float suspensionPosition = 0.5f;
    float maxSteer = 30.0f;      ///< Degrees a second.
    int minPossibleSpeed = 150;  ///< km/h.
    int maxPossibleSpeed = 150;
    float accelerationTime = 10.0f;  ///< Seconds to its top speed, and from it.
    float brakeTime = 3.0f;
    float safeDistance = 24.0f;  ///< Metres of free lane that it wants for merging, and for overtaking.
    float overtakeDistance = 8.0f;
    float length = 0.0f;
    float coliderHeight = 0.0f;
    float wheelDistance = 0.0f;

    Ref<VisibilityScript> visibilityScript;
    std::vector<Ref<Collider>> allColliders;
    std::vector<Ref<Collider>> obstacleList;  ///< What is in the front trigger.
    Ref<SceneObject> frontAxle;
    LayerMask buildingLayers;
    LayerMask obstacleLayers;
    LayerMask playerLayers;
    Ref<EngineSoundComponent> engineSound;
    Ref<VehicleLightsComponent> vehicleLights;

    SpecialDriveActionTypes currentAction = SpecialDriveActionTypes::Forward;
    float springForce = 0.0f;  ///< The weight on one wheel.
    float colliderWidth = 0.0f;
    int maxSpeed = 0;  ///< Rolled at each activation.
    int listIndex = 0;
    bool isInTrigger = false;
    bool lightsOn = false;

    /// An empty one stands for its default in AvailableInteractions.
    EnvironmentInteraction playerInteraction;
    EnvironmentInteraction buildingInteraction;
    EnvironmentInteraction dynamicObjectInteraction;

    /// Leaves it hidden.
    virtual VehicleComponent& Initialize(LayerMask buildings, LayerMask obstacles, LayerMask players);
    /// Its front trigger comes to stand at `position`.
    virtual void ActivateVehicle(Vec3 position, Quat rotation, float masterVolume);
    virtual void DeactivateVehicle();
    bool CanBeRemoved() const;

    void SetIndex(int index) { listIndex = index; }
    int GetIndex() const { return listIndex; }
    void SetCurrentAction(SpecialDriveActionTypes action) { currentAction = action; }
    SpecialDriveActionTypes GetCurrentAction() const { return currentAction; }
    VehicleTypes GetVehicleType() const { return vehicleType; }
    Collider* GetCollider() const { return allColliders.empty() ? nullptr : allColliders.front().Get(); }

    int GetMaxSpeed() const { return maxSpeed; }
    float GetCurrentSpeed() const { return GetVelocity().Length() * kmhPerMetrePerSecond; }
    Vec3 GetVelocity() const { return rb->velocity; }
    /// Where it is steering.
    Vec3 GetHeading() const { return frontTrigger->Forward(); }
    Vec3 GetForwardVector() const { return Object().Forward(); }
    /// From the rear wheels to the front ones. It also lays the shadow along that line.
    Vec3 GetGroundDirection() const;
    /// An object between the front wheels, made when it is first asked for.
    SceneObject& GetFrontAxle();

    int GetNrOfWheels() const { return Count(allWheels); }
    float GetSafeDistance() const { return safeDistance; }
    float GetOvertakeDistance() const { return overtakeDistance; }
    float GetSpringForce() const { return springForce; }
    float GetTargetCompression() const { return suspensionPosition; }
    float GetRaycastLength() const { return allWheels.at(0).raycastLength; }
    float GetWheelCircumference() const { return allWheels.at(0).wheelCircumference; }
    float GetMaxSteer() const { return maxSteer; }
    /// Degrees, and then m/s, in one physics step.
    float GetSteeringStep() const { return maxSteer * Time::Step(); }
    float GetPowerStep() const { return SpeedStepOver(accelerationTime); }
    float GetBrakeStep() const { return SpeedStepOver(brakeTime); }

    void UpdateEngineSound(float masterVolume) const;
    void UpdateLights(float realtimeSinceStartup) const;
    void SetMainLights(bool on);
    void SetBrakeLights(bool active) const;
    void SetReverseLights(bool active) const;
    virtual void SetBlinker(BlinkType blinkType);

    void NewColliderHit(Collider& other);
    /// For a collider that goes without leaving the trigger.
    void ColliderRemoved(Collider& collider);
    bool AlreadyCollidingWith(const std::vector<Ref<Collider>>& colliders) const;
    /// Reports again what is still in its way.
    void VehicleStoppedReversing();
    void AVehicleChengedState(int vehicleIndex, Collider* collider, SpecialDriveActionTypes newAction);
    void SetPlayerInteractionDelegate(EnvironmentInteraction interaction) {
        playerInteraction = std::move(interaction);
    }
    void SetBuildingInteractionDelegate(EnvironmentInteraction interaction) {
        buildingInteraction = std::move(interaction);
    }
    void SetDynamicObjectInteractionDelegate(EnvironmentInteraction interaction) {
        dynamicObjectInteraction = std::move(interaction);
    }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactBegin(const Collision& collision) override;

private:
    void RaiseWheelsAndBalance() const;
    Vec3 MeanWheelPosition(bool front) const;
    float SpeedStepOver(float seconds) const;

    bool Sees(const Collider* collider) const;
    void Forget(const Collider* collider);
    /// Null for anything but a pooled car on this one's layer.
    VehicleComponent* TrafficCarOf(const RigidBody* body) const;
    /// Empty for a layer that it ignores.
    EnvironmentInteraction InteractionWith(int layer) const;
};

}  // namespace driftline::BrixTrafficSystem

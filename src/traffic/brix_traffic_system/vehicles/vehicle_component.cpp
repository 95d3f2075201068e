/*
 * Sets up a pooled car, puts it on the road and takes it off again, and passes sound and lamp
 * orders on to parts that may be absent. Initialize must run once, before the first
 * ActivateVehicle, since it finds those parts and raises the wheels. The main light setting
 * survives a stay in the pool, while the obstacle list is cleared. The wheel positions feed the
 * ground direction, the shadow, the front axle and the centre of mass.
 */
#include "traffic/brix_traffic_system/vehicles/vehicle_component.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "traffic/brix_traffic_system/vehicles/engine_sound_component.h"
#include "traffic/brix_traffic_system/vehicles/vehicle_lights_component.h"
#include "traffic/brix_traffic_system/vehicles/visibility_script.h"

namespace driftline::BrixTrafficSystem {

namespace {

// Height of the shadow above the point one wheel radius below the wheel mounts, on a level car.
constexpr float shadowClearance = 0.1f;

}  // namespace

VehicleComponent& VehicleComponent::Initialize(LayerMask buildings, LayerMask obstacles, LayerMask players) {
    buildingLayers = buildings;
    obstacleLayers = obstacles;
    playerLayers = players;
    allColliders = ToRefs(GetAllInChildren<Collider>());
    // Gravity points down, so its sign is flipped: 1200 kg at -9.81 on 4 wheels gives 2943 for
    // each. The lower limit of 1 spares a car without wheels a division by zero.
    springForce = rb->mass * -Physics::gravity.y / static_cast<float>(std::max(GetNrOfWheels(), 1));
    const SceneObject* sensor = frontTrigger->Child(0);
    const auto* box = sensor != nullptr ? sensor->Get<BoxCollider>() : nullptr;
    colliderWidth = box != nullptr ? box->Size().x : 0.0f;
    DeactivateVehicle();
    // Not repeatable: a second call would lift the wheels again.
    RaiseWheelsAndBalance();

    engineSound = GetInChildren<EngineSoundComponent>();
    if (engineSound) {
        engineSound->Initialize();
    }
    vehicleLights = GetInChildren<VehicleLightsComponent>();
    if (vehicleLights) {
        vehicleLights->Initialize();
    }
    return *this;
}

void VehicleComponent::ActivateVehicle(Vec3 position, Quat rotation, float masterVolume) {
    maxSpeed = Random().Range(minPossibleSpeed, maxPossibleSpeed);
    Object().SetWorldPose({position, rotation});
    // The root stands at `position` now. If the trigger is 2 m straight ahead of it, backing up 2
    // m puts the trigger there instead. The pose has to be set first, because the distance is
    // measured from it.
    Object().Move(-Object().Forward() * Distance(position, frontTrigger->Position()));
    Object().SetActive(true);
    if (engineSound) {
        engineSound->Play(masterVolume);
    }
    // DeactivateLights put the lamps out, so the remembered setting is applied again.
    SetMainLights(lightsOn);
    // Lasts while the car is on the road; DeactivateVehicle ends it.
    AIEvents::onVehicleChangedState.Subscribe(*this, &VehicleComponent::AVehicleChengedState);
}

void VehicleComponent::DeactivateVehicle() {
    isInTrigger = false;
    obstacleList.clear();
    Object().SetActive(false);
    // Back to never seen, so the car counts as out of view until it next becomes visible.
    if (visibilityScript) {
        visibilityScript->Reset();
    }
    if (engineSound) {
        engineSound->Stop();
    }
    if (vehicleLights) {
        vehicleLights->DeactivateLights();
    }
    AIEvents::onVehicleChangedState.Unsubscribe(*this);
}

bool VehicleComponent::CanBeRemoved() const {
    // A car without the script can be removed at any time.
    return !visibilityScript || visibilityScript->IsNotInView();
}

Vec3 VehicleComponent::GetGroundDirection() const {
    const Vec3 front = MeanWheelPosition(true);
    const Vec3 back = MeanWheelPosition(false);
    const Vec3 direction = (front - back).Normalized();
    if (shadowHolder) {
        const Vec3 up = Object().Up();
        const float height =
            (front.y + back.y) / 2.0f - up.y * (allWheels.at(0).wheelRadius - shadowClearance);
        shadowHolder->SetWorldPose({shadowHolder->Position().WithY(height), Quat::Look(direction, up)});
    }
    return direction;
}

SceneObject& VehicleComponent::GetFrontAxle() {
    if (!frontAxle) {
        // Placed in the car's own space, so it travels with the car and is worked out once.
        frontAxle = Object().AddChild("FrontAxle", Object().PointToLocal(MeanWheelPosition(true)));
    }
    return *frontAxle;
}

void VehicleComponent::UpdateEngineSound(float masterVolume) const {
    if (engineSound) {
        engineSound->UpdateEngineSound(GetCurrentSpeed(), static_cast<float>(maxSpeed), masterVolume);
    }
}

void VehicleComponent::UpdateLights(float realtimeSinceStartup) const {
    if (vehicleLights) {
        vehicleLights->UpdateLights(realtimeSinceStartup);
    }
}

void VehicleComponent::SetMainLights(bool on) {
    lightsOn = on;
    if (vehicleLights) {
        vehicleLights->SetMainLights(on);
    }
}

void VehicleComponent::SetBrakeLights(bool active) const {
    if (vehicleLights) {
        vehicleLights->SetBrakeLights(active);
    }
}

void VehicleComponent::SetReverseLights(bool active) const {
    if (vehicleLights) {
        vehicleLights->SetReverseLights(active);
    }
}

void VehicleComponent::SetBlinker(BlinkType blinkType) {
    if (vehicleLights) {
        vehicleLights->SetBlinker(blinkType);
    }
}

// Wheels are authored on the ground, and their suspension rays start above the hub.
void VehicleComponent::RaiseWheelsAndBalance() const {
    Vec3 middle;
    for (const Wheel& wheel : allWheels) {
        SceneObject& mount = *wheel.wheelTransform;
        // A radius of 0.35 and a suspension of 0.2 lift the mount by 0.45.
        mount.Move(mount.Up() * (wheel.wheelRadius + wheel.maxSuspension / 2.0f));
        // Averaged in the car's own space and after the lift, so the centre of mass lies level
        // with the raised mounts.
        middle += Object().WorldPose().ToLocal(mount.Position()) / static_cast<float>(allWheels.size());
    }
    rb->SetCenterOfMass(middle);
}

Vec3 VehicleComponent::MeanWheelPosition(bool front) const {
    Vec3 sum;
    float count = 0.0f;
    for (const Wheel& wheel : allWheels) {
        // Wheels marked Other count as back wheels.
        if ((wheel.wheelPosition == Wheel::WheelPosition::Front) == front) {
            sum += wheel.wheelTransform->Position();
            ++count;
        }
    }
    // With no wheel at that end, the car's own position stands in, which also avoids dividing by
    // zero.
    return count > 0.0f ? sum / count : Object().Position();
}

float VehicleComponent::SpeedStepOver(float seconds) const {
    // Whole physics steps, at least one: 10 s at 0.02 s a step makes 500, so 150 km/h, about 41.7
    // m/s, gives roughly 0.083 m/s a step. A time shorter than one step yields the whole speed at
    // once.
    const float steps = std::max(std::floor(seconds / Time::Step()), 1.0f);
    return static_cast<float>(maxSpeed) / kmhPerMetrePerSecond / steps;
}

}  // namespace driftline::BrixTrafficSystem

#pragma once

#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigid_body.h"

namespace driftline::BrixTrafficSystem {

class UIInput;
class VehicleLightsComponent;

struct AxleInfo {
    Ref<PhysicsWheel> leftWheel;
    Ref<PhysicsWheel> rightWheel;
    bool motor = false;
    bool steering = false;
};

/// The package's example of a player's car: arrow buttons drive it, and Space, Q and E work its lamps.
class PlayerCar : public Component {
public:
    std::vector<AxleInfo> axleInfos;
    Ref<SceneObject> centerOfMass;
    float maxMotorTorque = 0.0f;
    float maxSteeringAngle = 0.0f;
    Ref<VehicleLightsComponent> lightsComponent;
    bool mainLights = false;
    bool brake = false;
    bool reverse = false;
    bool blinkLeft = false;
    bool blinkRifgt = false;
    float realtimeSinceStartup = 0.0f;  ///< The lamps' clock.
    Ref<RigidBody> rb;
    Ref<UIInput> inputScript;

    /// The wheel's first child is its model.
    static void ApplyLocalPositionToVisuals(const PhysicsWheel& collider);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ReadLampKeys();
};

}  // namespace driftline::BrixTrafficSystem

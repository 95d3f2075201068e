/*
 * Turns the input axes into wheel torque and steering, and works the lamps from the motion that
 * results. The physics step drives the wheels and sets `brake` and `reverse`; the frame step hands
 * them to the lights and reads the lamp keys. OnFirstFrame has to come before both, as it fetches
 * the body and the input they rely on.
 */
#include "traffic/brix_traffic_system/example/player_car.h"

#include "engine/input/input.h"
#include "traffic/brix_traffic_system/example/ui_input.h"
#include "traffic/brix_traffic_system/vehicles/vehicle_lights_component.h"

namespace driftline::BrixTrafficSystem {

namespace {

constexpr float creepMargin = 0.1f;  ///< m/s backward that still count as going forward.

}  // namespace

void PlayerCar::ApplyLocalPositionToVisuals(const PhysicsWheel& collider) {
    if (SceneObject* model = collider.Object().Child(0)) {
        model->SetWorldPose(collider.WorldPose());
    }
}

void PlayerCar::OnFirstFrame() {
    rb = Get<RigidBody>();
    if (centerOfMass) {
        rb->SetCenterOfMass(centerOfMass->LocalPosition());
    }
    inputScript = Object().Add<UIInput>().Initializ();
    lightsComponent = GetInChildren<VehicleLightsComponent>();
    if (lightsComponent) {
        lightsComponent->Initialize();
    }
}

void PlayerCar::OnFrame() {
    realtimeSinceStartup += Time::Delta();
    // A car without lights skips the lamp keys too, because ReadLampKeys uses the component
    // directly.
    if (lightsComponent) {
        ReadLampKeys();
        lightsComponent->SetBrakeLights(brake);
        lightsComponent->SetReverseLights(reverse);
        lightsComponent->UpdateLights(realtimeSinceStartup);
    }
}

void PlayerCar::OnPhysicsStep() {
    const float motor = maxMotorTorque * inputScript->GetVerticalInput();
    const float steering = maxSteeringAngle * inputScript->GetHorizontalInput();
    const float travel = rb->LocalVelocity().z + creepMargin;
    reverse = travel < 0.0f;
    // Torque against the direction of travel counts as braking: at 5 m/s forward, a motor value of
    // -300 times 5.1 is negative. Coasting gives zero, and so no brake light.
    brake = motor * travel < 0.0f;
    for (const AxleInfo& axle : axleInfos) {
        for (const Ref<PhysicsWheel>& wheel : {axle.leftWheel, axle.rightWheel}) {
            if (axle.steering) {
                wheel->steerAngle = steering;
            }
            // Written at zero too, so that letting go of the button takes the torque off.
            if (axle.motor) {
                wheel->motorTorque = motor;
            }
            ApplyLocalPositionToVisuals(*wheel);
        }
    }
}

void PlayerCar::ReadLampKeys() {
    const KeyboardState& keyboard = Input().Keyboard();
    if (keyboard.WasPressed(Key::Space)) {
        mainLights = !mainLights;
        lightsComponent->SetMainLights(mainLights);
    }
    // Each press clears the opposite side: Q then E leaves only the right one on, and a second E
    // turns that off.
    const auto toggleOn = [&](Key key, bool& side, bool& otherSide, BlinkType type) {
        if (keyboard.WasPressed(key)) {
            side = !side;
            otherSide = false;
            lightsComponent->SetBlinker(side ? type : BlinkType::Stop);
        }
    };
    toggleOn(Key::Q, blinkLeft, blinkRifgt, BlinkType::BlinkLeft);
    toggleOn(Key::E, blinkRifgt, blinkLeft, BlinkType::BlinkRight);
}

}  // namespace driftline::BrixTrafficSystem

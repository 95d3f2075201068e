/*
 * Switches a car's lamps by showing and hiding their objects, and flashes the blinkers by a clock
 * that the caller hands in. SetBlinker only notes which side should flash; UpdateLights does the
 * switching, so it has to be called regularly. Missing lamps are skipped.
 */
#include "traffic/brix_traffic_system/vehicles/vehicle_lights_component.h"

namespace driftline::BrixTrafficSystem {

namespace {

void Show(SceneObject* lamp, bool lit) {
    if (lamp != nullptr) {
        lamp->SetActive(lit);
    }
}

void Blink(SceneObject* lamp, bool blinking) {
    // Flips the lamp while it blinks, and otherwise turns it off.
    Show(lamp, lamp != nullptr && blinking && !lamp->IsActiveSelf());
}

}  // namespace

void VehicleLightsComponent::Initialize() {
    currentTime = 0.0f;
    LightsSetup();
}

void VehicleLightsComponent::LightsSetup() {
    for (SceneObject* lamp :
         {frontLights, reverseLights, rearLights, stopLights, blinkerLeft, blinkerRight}) {
        Show(lamp, false);
    }
    updateLights = blinkerLeft || blinkerRight;
}

void VehicleLightsComponent::SetMainLights(bool active) const {
    Show(frontLights, active);
    Show(rearLights, active);
}

void VehicleLightsComponent::SetBlinker(BlinkType blinkType) {
    if (blinkerLeft && blinkerRight) {
        leftBlink = blinkType == BlinkType::BlinkLeft;
        rightBlink = blinkType == BlinkType::BlinkRight;
    }
}

void VehicleLightsComponent::SetBrakeLights(bool active) const {
    Show(stopLights, active);
}

void VehicleLightsComponent::SetReverseLights(bool active) const {
    Show(reverseLights, active);
}

void VehicleLightsComponent::UpdateLights(float realtimeSinceStartup) {
    if (updateLights && realtimeSinceStartup - currentTime > blinkTime) {
        // Restarts from now, so a long gap gives one flip and not a burst. At 0.5 s, on and off
        // together take just over a second.
        currentTime = realtimeSinceStartup;
        Blink(blinkerLeft, leftBlink);
        Blink(blinkerRight, rightBlink);
    }
}

void VehicleLightsComponent::DeactivateLights() {
    LightsSetup();
    // Without this the car would come back from the pool still signalling.
    leftBlink = false;
    rightBlink = false;
}

}  // namespace driftline::BrixTrafficSystem

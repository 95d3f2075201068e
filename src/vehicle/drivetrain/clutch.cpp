/*
 * Chooses a clutch position each frame and scales the received torque by it in each physics step.
 * The raw position governs the torque, and the smoothed one trails behind it.
 */
#include "vehicle/drivetrain/clutch.h"

#include "vehicle/car_controller.h"

namespace driftline {
namespace {

constexpr float open = 1.0f;
constexpr float closed = 0.0f;
constexpr float bitingPoint = 0.5f;
constexpr float closedFromKmh = 20.0f;
constexpr float bitingRate = 20.0f;
constexpr float opensFromHandbrake = 0.75f;

}  // namespace

void VKTA_Clutch::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    Car()._clutch = this;
    clutchInput = open;
    clutchInputRaw = open;
    producedTorqueAsNM = 0.0f;
}

void VKTA_Clutch::OnFrame() {
    // Both positions are left to the outside writer, but the physics step goes on passing torque.
    if (overrideClutch) {
        return;
    }
    clutchInputRaw = WantedPosition();
    clutchInput = SmoothDamp(clutchInput, clutchInputRaw, velocity, clutchInertia, Time::Delta());
}

void VKTA_Clutch::OnPhysicsStep() {
    producedTorqueAsNM = receivedTorqueAsNM * (1.0f - clutchInputRaw);
    PassOn(producedTorqueAsNM);
}

float VKTA_Clutch::WantedPosition() const {
    const VKTA_CarController& car = Car();
    // These outrank the driver's pedal as well as the automatic clutch.
    if (car.shiftingNow || car.handbrakeInput_V >= opensFromHandbrake) {
        return open;
    }
    return automaticClutch ? AutomaticPosition() : car.clutchInput_P;
}

float VKTA_Clutch::AutomaticPosition() const {
    const VKTA_CarController& car = Car();
    if (car.engineRPM <= engageRPM) {
        return open;
    }
    if (car.physicalSpeed >= closedFromKmh) {
        return closed;
    }
    // At 10 km/h this is 0.25. Half throttle in full gear then gives a target of 0.625, halfway
    // between open and that value, so more throttle closes the clutch further.
    const float underFullThrottle = Lerp(bitingPoint, closed, std::abs(car.physicalSpeed) / closedFromKmh);
    const float target = Lerp(open, underFullThrottle, std::abs(car.throttleInput_V * car.gearInput_V));
    return Lerp(clutchInputRaw, target, Time::Step() * bitingRate);
}

}  // namespace driftline

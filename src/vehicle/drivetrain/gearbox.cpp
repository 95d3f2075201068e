/*
 * Turns the torque it receives into torque for its listeners and moves the box from gear to gear.
 * Each physics step first considers an automatic shift, unless the box is manual or overridden,
 * then multiplies the torque by the current ratio and raises the output event. A shift runs as a
 * routine that holds neutral for shiftingTime and writes the new gear at the end, so no torque
 * passes meanwhile. The frame update counts the pause between shifts down and derives gearInput
 * from the neutral flag.
 */
#include "vehicle/drivetrain/gearbox.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/engine.h"

namespace driftline {
namespace {

constexpr float pauseAfterShift = 0.75f;  // Seconds, as are the next two.
constexpr float pauseIsOverAt = 0.02f;
constexpr float longestPause = 10.0f;

std::vector<float> StockRatios(int gears) {
    switch (gears) {
        case 1: return {1.0f};
        case 2: return {2.0f, 1.0f};
        case 3: return {2.0f, 1.5f, 1.0f};
        case 4: return {2.86f, 1.62f, 1.0f, 0.72f};
        case 5: return {4.23f, 2.52f, 1.66f, 1.22f, 1.0f};
        case 6: return {4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f};
        case 7: return {4.5f, 2.5f, 1.66f, 1.23f, 1.0f, 0.9f, 0.8f};
        case 8: return {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f};
        default: return std::vector<float>(std::max(gears, 0), 0.0f);
    }
}

}  // namespace

void VKTA_Gearbox::ShiftUp() {
    LeaveReverseAndNeutral();
    if (currentGear < Count(gearRatios) - 1) {
        StartRoutine(ShiftTo(currentGear + 1));
    }
}

void VKTA_Gearbox::ShiftDown() {
    LeaveReverseAndNeutral();
    if (currentGear > 0) {
        StartRoutine(ShiftTo(currentGear - 1));
    }
}

void VKTA_Gearbox::ShiftToGear(int gear) {
    LeaveReverseAndNeutral();
    StartRoutine(ShiftTo(gear));
}

void VKTA_Gearbox::ShiftReverse() {
    currentGear = 0;
    reverseGearEngaged = true;
    neutralGearEngaged = false;
    StartRoutine(ShiftTo(reverseGear));
}

void VKTA_Gearbox::ShiftToN() {
    currentGear = 0;
    reverseGearEngaged = false;
    neutralGearEngaged = true;
}

Routine VKTA_Gearbox::ShiftTo(int gear) {
    // The pause counts from the start of the shift, so with shiftingTime at 0.2 the automatic box
    // waits about another 0.53 seconds once the gear is in.
    lastTimeShifted = pauseAfterShift;
    shiftingNow = true;
    neutralGearEngaged = true;
    co_await Seconds{shiftingTime};
    reverseGearEngaged = gear == reverseGear;
    neutralGearEngaged = gear == neutralGear;
    // Reverse (-1) and neutral (-2) both clamp to 0, so reverse drives through the first ratio.
    currentGear = ClampedGear(gear);
    shiftingNow = false;
}

void VKTA_Gearbox::OverrideGear(int targetGear, bool targetReverseGear) {
    currentGear = ClampedGear(targetGear);
    reverseGearEngaged = targetReverseGear;
}

void VKTA_Gearbox::InitGears(int totalGears) {
    gearRatios = StockRatios(totalGears);
}

float VKTA_Gearbox::CurrentRatio() const {
    return gearRatios.empty() ? 0.0f : gearRatios[ClampedGear(currentGear)];
}

const std::vector<float>& VKTA_Gearbox::GearRPMs() {
    const VKTA_Engine* engine = Car().Engine();
    gearRPMs.clear();
    for (const float ratio : gearRatios) {
        // A zero ratio, as InitGears gives for nine gears or more, yields 0 here instead of a
        // division by zero.
        gearRPMs.push_back(engine != nullptr && ratio != 0.0f ? engine->maxEngineRPM / ratio : 0.0f);
    }
    return gearRPMs;
}

const std::vector<float>& VKTA_Gearbox::FindTargetSpeed() {
    const float lastTarget = Car().maximumSpeed * shiftThreshold;
    const int gears = Count(gearRatios);
    targetSpeeds.resize(gears);
    for (int gear = 0; gear < gears; ++gear) {
        // Even steps up to the last target: with maximumSpeed 240, a threshold of 0.8 and six
        // gears they are 32, 64, 96, 128, 160 and 192.
        targetSpeeds[gear] = lastTarget * static_cast<float>(gear + 1) / static_cast<float>(gears);
    }
    return targetSpeeds;
}

int VKTA_Gearbox::FindEligibleGear() {
    const std::vector<float>& speeds = FindTargetSpeed();
    for (int gear = 0; gear < Count(speeds); ++gear) {
        if (speeds[gear] > Car().physicalSpeed) {
            return gear;
        }
    }
    return 0;
}

void VKTA_Gearbox::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    Car()._gearbox = this;
    shiftingNow = false;
    neutralGearEngaged = false;
    lastTimeShifted = 0.0f;
    currentGear = 0;
    gearInput = 0.0f;
    producedTorqueAsNM = 0.0f;
}

void VKTA_Gearbox::OnFrame() {
    lastTimeShifted = Clamp(lastTimeShifted - Time::Delta(), 0.0f, longestPause);
    gearInput = neutralGearEngaged ? 0.0f : 1.0f;
}

void VKTA_Gearbox::OnPhysicsStep() {
    if (automaticTransmission && !overrideGear) {
        ShiftAutomatically();
    }
    DriveListeners();
}

void VKTA_Gearbox::ShiftAutomatically() {
    if (!dontShiftTimer) {
        lastTimeShifted = 0.0f;
    }
    if (shiftingNow || lastTimeShifted > pauseIsOverAt || reverseGearEngaged) {
        return;
    }
    if (WantsLowerGear()) {
        // Goes straight to the eligible gear and may skip some: at 40 km/h, with targets of 32,
        // 64, 96 and so on, fifth gear drops to second.
        ShiftToGear(FindEligibleGear());
    } else if (WantsHigherGear()) {
        ShiftUp();
    }
}

// The wheels alone may be spinning, and the body alone may be flying, so both must have the speed.
bool VKTA_Gearbox::WantsHigherGear() {
    const VKTA_CarController& car = Car();
    // The index check keeps the lookup below inside the table, which may be empty.
    if (car.engineRPM < shiftUpRPM || !HasIndex(gearRatios, currentGear)) {
        return false;
    }
    return std::min(car.wheelRPM2Speed, car.physicalSpeed) >= FindTargetSpeed()[currentGear];
}

bool VKTA_Gearbox::WantsLowerGear() {
    return currentGear > 0 && Car().engineRPM <= shiftDownRPM && FindEligibleGear() != currentGear;
}

void VKTA_Gearbox::DriveListeners() {
    // 350 Nm in a first gear of 4.35 makes 1522.5 Nm, so two listeners get 761.25 each, negative
    // in reverse.
    const float torque = neutralGearEngaged ? 0.0f : receivedTorqueAsNM * CurrentRatio() * gearInput;
    producedTorqueAsNM = reverseGearEngaged ? -torque : torque;
    const int listeners = outputEvent.ListenerCount();
    PassOn(listeners > 0 ? producedTorqueAsNM / static_cast<float>(listeners) : 0.0f);
}

void VKTA_Gearbox::LeaveReverseAndNeutral() {
    reverseGearEngaged = false;
    neutralGearEngaged = false;
}

int VKTA_Gearbox::ClampedGear(int gear) const {
    // An empty table gives 0, which is no valid index there, so CurrentRatio tests for that first.
    return std::max(0, std::min(gear, Count(gearRatios) - 1));
}

}  // namespace driftline

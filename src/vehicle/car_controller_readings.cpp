// How the controller refreshes its CarReadings in each frame.

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/effects/lights.h"
#include "vehicle/input.h"
#include "vehicle/nos.h"
#include "vehicle/other_addons.h"

namespace driftline {
namespace {

using AxleList = VKTA_CarController::AxleList;

constexpr int mostAxlesAveraged = 20;
// Sixty minutes to the hour and 1000 metres to the kilometre: 1000 metres per minute are 60 km/h.
constexpr float kmhPerMetrePerMinute = 60.0f / 1000.0f;

// The lower bound of 1 keeps an empty list from dividing by zero, so its averages come out as 0.
float AxlesAveraged(const AxleList& axles) {
    return static_cast<float>(ClampInt(Count(axles), 1, mostAxlesAveraged));
}

// Refills the list in the order of `all`. The two must be different lists, since the first step
// empties `flagged`.
void KeepFlagged(AxleList& flagged, const AxleList& all, bool VKTA_Axle::*flag) {
    flagged.clear();
    for (const Ref<VKTA_Axle>& axle : all) {
        if ((*axle).*flag) {
            flagged.push_back(axle);
        }
    }
}

// The member pointer selects which input is averaged: two axles at 0.8 and 0.4 give 0.6.
float Average(const AxleList& axles, float VKTA_Axle::*input) {
    float sum = 0.0f;
    for (const VKTA_Axle* axle : axles) {
        sum += axle->*input;
    }
    return sum / AxlesAveraged(axles);
}

struct AverageWheel {
    float rpm = 0.0f;
    float radius = 0.0f;

    // Circumference times turns per minute, then converted: a radius of 0.34 m at 1000 rpm covers
    // about 2136 metres per minute, or 128 km/h.
    float KmhAt(float wheelRpm) const { return wheelRpm * 2.0f * pi * radius * kmhPerMetrePerMinute; }
};

// A wheel that has come off adds nothing, but still counts in the divisor.
AverageWheel AverageWheelOf(const AxleList& axles) {
    AverageWheel sum;
    for (const VKTA_Axle* axle : axles) {
        axle->ForEachWheel([&sum](const VKTA_WheelCollider& wheel) {
            if (wheel.IsAttached()) {
                // Without the absolute value, wheels that spin in opposite directions would cancel
                // out. The speeds derived from it therefore carry no sign, unlike `physicalSpeed`.
                sum.rpm += std::abs(wheel.WheelCollider().Rpm());
                sum.radius += wheel.WheelCollider().radius;
            }
        });
    }
    // Two wheels are reckoned to an axle, so one powered axle divides by 2.
    const float wheels = 2.0f * AxlesAveraged(axles);
    return {sum.rpm / wheels, sum.radius / wheels};
}

// A ratio of 0 stands for no drive and gives 0 instead of a division by zero.
float GearedDown(float rpm, float ratio) {
    return ratio != 0.0f ? rpm / ratio : 0.0f;
}

}  // namespace

void VKTA_CarController::SortAxles() {
    // An axle may land in several lists, such as powered and braked. Without an axle manager all
    // four end up empty.
    const AxleList& all = Axles();
    KeepFlagged(poweredAxles, all, &VKTA_Axle::isPower);
    KeepFlagged(brakedAxles, all, &VKTA_Axle::isBrake);
    KeepFlagged(steeredAxles, all, &VKTA_Axle::isSteer);
    KeepFlagged(handbrakedAxles, all, &VKTA_Axle::isHandbrake);
}

void VKTA_CarController::MirrorDriverInputs() {
    // If there is no receiver the last values stay, whereas the applied inputs below fall to 0
    // when their part is missing.
    if (const VKTA_Input* driver = Inputs()) {
        throttleInput_P = driver->throttleInput;
        brakeInput_P = driver->brakeInput;
        steerInput_P = driver->steerInput;
        handbrakeInput_P = driver->handbrakeInput;
        clutchInput_P = driver->clutchInput;
        nosInput_P = driver->nosInput;
    }
}

void VKTA_CarController::MirrorAppliedInputs() {
    // Only axles that carry the matching flag are averaged, so an unpowered axle does not water
    // down the throttle. This relies on SortAxles having run in the same frame.
    throttleInput_V = Average(poweredAxles, &VKTA_Axle::throttleInput);
    brakeInput_V = Average(brakedAxles, &VKTA_Axle::brakeInput);
    steerInput_V = Average(steeredAxles, &VKTA_Axle::steerInput);
    handbrakeInput_V = Average(handbrakedAxles, &VKTA_Axle::handbrakeInput);
    fuelInput_V = Engine() != nullptr ? Engine()->fuelInput : 0.0f;
    clutchInput_V = Clutch() != nullptr ? Clutch()->clutchInput : 0.0f;
    gearInput_V = Gearbox() != nullptr ? Gearbox()->gearInput : 0.0f;

    const VKTA_Nos* nos = OtherAddonsManager() != nullptr ? OtherAddonsManager()->Nos() : nullptr;
    nosInput_V = nos != nullptr && nos->nosInUse ? 1.0f : 0.0f;
    // With fewer than two axles there is no front axle, and the angle keeps its last value.
    if (const VKTA_Axle* front = FrontAxle()) {
        steerAngle = front->steerAngle;
    }
}

void VKTA_CarController::MirrorLights() {
    if (const VKTA_Lights* lights = Lights()) {
        lowBeamLights = lights->lowBeamHeadlights;
        highBeamLights = lights->highBeamHeadlights;
        indicatorsLeftLights = lights->indicatorsLeft;
        indicatorsRightLights = lights->indicatorsRight;
        indicatorsAllLights = lights->indicatorsAll;
    }
}

void VKTA_CarController::MirrorDrivetrain() {
    // A car without an engine keeps the RPM limits that OnCreate carried over.
    if (const VKTA_Engine* engine = Engine()) {
        engineStarting = engine->engineStarting;
        engineRunning = engine->engineRunning;
        engineRPM = engine->engineRPM;
        minEngineRPM = engine->minEngineRPM;
        maxEngineRPM = engine->maxEngineRPM;
        producedEngineTorque = engine->producedTorqueAsNM;
    }
    if (const VKTA_Gearbox* gearbox = Gearbox()) {
        currentGear = gearbox->currentGear;
        currentGearRatio = gearbox->CurrentRatio();
        // The 0 for a gearbox without gears passes through GearedDown and makes `maximumSpeed` 0.
        lastGearRatio = gearbox->gearRatios.empty() ? 0.0f : gearbox->gearRatios.back();
        shiftingNow = gearbox->shiftingNow;
        reversingNow = gearbox->reverseGearEngaged;
        direction = reversingNow ? -1 : 1;
        producedGearboxTorque = gearbox->producedTorqueAsNM;
    }
    if (const VKTA_Differential* differential = Differential()) {
        differentialRatio = differential->finalDriveRatio;
        producedDifferentialTorque = differential->producedTorqueAsNM;
    }
}

void VKTA_CarController::DeriveSpeeds() {
    const AverageWheel wheel = AverageWheelOf(poweredAxles);
    // With a gear of 2 and a final drive of 4 this is 8: wheels at 500 rpm imply an engine at
    // 4000, and an engine at 4000 implies wheels at 500, about 64 km/h on a radius of 0.34 m.
    const float overallRatio = currentGearRatio * differentialRatio;
    // Taken along the car's own forward axis, so sideways sliding does not count.
    physicalSpeed = Rigid().LocalVelocity().z * kmhPerMetrePerSecond;
    wheelRPM2Speed = wheel.KmhAt(wheel.rpm);
    // A fully pressed clutch (1) or a gear input of 0 cuts the link and gives 0; a clutch at 0.5
    // halves the figure.
    tractionWheelRPM2EngineRPM = wheel.rpm * overallRatio * (1.0f - clutchInput_V) * gearInput_V;
    targetWheelSpeedForCurrentGear = wheel.KmhAt(GearedDown(engineRPM, overallRatio));
    maximumSpeed = wheel.KmhAt(GearedDown(maxEngineRPM, lastGearRatio * differentialRatio));
}

}  // namespace driftline

#pragma once

#include <string>

#include "engine/core/curve.h"
#include "vehicle/drivetrain/differential.h"

namespace driftline {

/// A way of driving: which aids are on, how the steering feels and how the tyres let go. Where it gives a
/// range, a car keeps its own value as far as that lies within it.
struct BehaviorType {
    std::string behaviorName = "New Behavior";

    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool turnHelper = true;
    bool angularDragHelper = false;
    bool driftMode = false;

    /// By km/h. It multiplies an input in -1..1, so a preset that is meant for driving runs from 1 downward.
    Curve steeringCurve = Curve::Smooth({{0, 40}, {50, 20}, {100, 11}, {150, 6}, {200, 5}});
    float steeringSensitivity = 1.0f;  ///< Not applied to cars.
    bool counterSteering = true;
    bool limitSteering = true;
    VKTA_Differential::DifferentialType differentialType = VKTA_Differential::DifferentialType::Open;

    float counterSteeringMinimum = 0.5f;
    float counterSteeringMaximum = 1.0f;
    float steeringSpeedMinimum = 0.5f;
    float steeringSpeedMaximum = 1.0f;
    float steeringHelperStrengthMinimum = 0.1f;
    float steeringHelperStrengthMaximum = 1.0f;
    float tractionHelperStrengthMinimum = 0.1f;
    float tractionHelperStrengthMaximum = 1.0f;
    float turnHelperStrengthMinimum = 0.1f;
    float turnHelperStrengthMaximum = 1.0f;
    float angularDrag = 0.1f;
    float angularDragHelperMinimum = 0.1f;
    float angularDragHelperMaximum = 1.0f;
    float antiRollMinimum = 1000.0f;
    float gearShiftingThreshold = 0.8f;
    float gearShiftingDelayMinimum = 0.15f;
    float gearShiftingDelayMaximum = 0.5f;

    // The friction curves of the front (_F) and the rear (_R) tyres.
    float forwardExtremumSlip_F = 0.4f;
    float forwardExtremumValue_F = 1.0f;
    float forwardAsymptoteSlip_F = 0.8f;
    float forwardAsymptoteValue_F = 0.5f;

    float forwardExtremumSlip_R = 0.4f;
    float forwardExtremumValue_R = 0.95f;
    float forwardAsymptoteSlip_R = 0.75f;
    float forwardAsymptoteValue_R = 0.5f;

    float sidewaysExtremumSlip_F = 0.4f;
    float sidewaysExtremumValue_F = 1.0f;
    float sidewaysAsymptoteSlip_F = 0.5f;
    float sidewaysAsymptoteValue_F = 0.75f;

    float sidewaysExtremumSlip_R = 0.4f;
    float sidewaysExtremumValue_R = 1.05f;
    float sidewaysAsymptoteSlip_R = 0.5f;
    float sidewaysAsymptoteValue_R = 0.8f;

    /// Skips the parts that the car does not have.
    void ApplyTo(VKTA_CarController& car) const;
};

}  // namespace driftline

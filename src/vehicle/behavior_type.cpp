/*
 * Writes a driving preset into the parts of a car. BehaviorType::ApplyTo picks one Apply overload
 * for each kind of part, and the axle overload goes on to its wheels. Switches, curves and
 * thresholds are overwritten, while values for which the preset has a range are only pulled into
 * it.
 */
#include "vehicle/behavior_type.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input.h"
#include "vehicle/stability.h"

namespace driftline {
namespace {

// A strength of 0.05 in a range of 0.1 to 1 becomes 0.1, and 0.4 stays. The earlier value is not
// kept, so a preset with a wider range applied later does not bring it back.
void KeepWithin(float& value, float low, float high) {
    value = Clamp(value, low, high);
}

void Apply(const BehaviorType& preset, VKTA_Stability& aids) {
    aids.ABS = preset.ABS;
    aids.ESP = preset.ESP;
    aids.TCS = preset.TCS;
    aids.steeringHelper = preset.steeringHelper;
    aids.tractionHelper = preset.tractionHelper;
    aids.angularDragHelper = preset.angularDragHelper;
    aids.turnHelper = preset.turnHelper;
    KeepWithin(aids.steerHelperStrength, preset.steeringHelperStrengthMinimum,
               preset.steeringHelperStrengthMaximum);
    KeepWithin(aids.tractionHelperStrength, preset.tractionHelperStrengthMinimum,
               preset.tractionHelperStrengthMaximum);
    KeepWithin(aids.angularDragHelperStrength, preset.angularDragHelperMinimum,
               preset.angularDragHelperMaximum);
    KeepWithin(aids.turnHelperStrength, preset.turnHelperStrengthMinimum, preset.turnHelperStrengthMaximum);
}

void Apply(const BehaviorType& preset, VKTA_Input& input) {
    input.steeringCurve = preset.steeringCurve;
    input.steeringLimiter = preset.limitSteering;
    input.counterSteering = preset.counterSteering;
    KeepWithin(input.counterSteerFactor, preset.counterSteeringMinimum, preset.counterSteeringMaximum);
    input.ResetInputs();
}

void Apply(const BehaviorType& preset, VKTA_WheelCollider& wheel) {
    wheel.driftMode = preset.driftMode;
    // The position is relative to the wheel's parent, so that parent must lie between the axles
    // for this test to tell front from rear. A wheel at exactly 0 gets the rear curves.
    if (wheel.Object().LocalPosition().z > 0.0f) {
        wheel.SetFrictionCurvesForward(preset.forwardExtremumSlip_F, preset.forwardExtremumValue_F,
                                       preset.forwardAsymptoteSlip_F, preset.forwardAsymptoteValue_F);
        wheel.SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_F, preset.sidewaysExtremumValue_F,
                                        preset.sidewaysAsymptoteSlip_F, preset.sidewaysAsymptoteValue_F);
    } else {
        wheel.SetFrictionCurvesForward(preset.forwardExtremumSlip_R, preset.forwardExtremumValue_R,
                                       preset.forwardAsymptoteSlip_R, preset.forwardAsymptoteValue_R);
        wheel.SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_R, preset.sidewaysExtremumValue_R,
                                        preset.sidewaysAsymptoteSlip_R, preset.sidewaysAsymptoteValue_R);
    }
}

void Apply(const BehaviorType& preset, VKTA_Axle& axle) {
    // There is a minimum only: with the default preset 500 becomes 1000, and 5000 stays.
    axle.antirollForce = std::max(axle.antirollForce, preset.antiRollMinimum);
    KeepWithin(axle.steerSpeed, preset.steeringSpeedMinimum, preset.steeringSpeedMaximum);
    axle.ForEachWheel([&preset](VKTA_WheelCollider& wheel) { Apply(preset, wheel); });
}

void Apply(const BehaviorType& preset, VKTA_Gearbox& gearbox) {
    gearbox.shiftThreshold = preset.gearShiftingThreshold;
    KeepWithin(gearbox.shiftingTime, preset.gearShiftingDelayMinimum, preset.gearShiftingDelayMaximum);
}

// The overloads of Apply must stand above this template: they are in an unnamed namespace, where
// argument-dependent lookup at instantiation would not find them.
template <class Part>
void ApplyIfPresent(const BehaviorType& preset, Part* part) {
    if (part != nullptr) {
        Apply(preset, *part);
    }
}

}  // namespace

void BehaviorType::ApplyTo(VKTA_CarController& car) const {
    car.Rigid().angularDrag = angularDrag;
    ApplyIfPresent(*this, car.Stability());
    ApplyIfPresent(*this, car.Inputs());
    ApplyIfPresent(*this, car.Gearbox());
    // A car with fewer than two axles keeps its own axle and wheel settings, drift mode and
    // friction included.
    if (car.Axles().size() > 1) {
        for (VKTA_Axle* axle : car.Axles()) {
            Apply(*this, *axle);
        }
    }
    if (VKTA_Differential* differential = car.Differential()) {
        differential->differentialType = differentialType;
    }
}

}  // namespace driftline

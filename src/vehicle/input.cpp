#include "vehicle/input.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/settings.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

constexpr float standstillKmh = 1.0f;
constexpr float reverseFromBrake = 0.75f;
constexpr float limiterFromKmh = 5.0f;

float AverageSidewaysSlip(const VKTA_CarController::WheelList& wheels) {
    float sum = 0.0f;
    for (const VKTA_WheelCollider* wheel : wheels) {
        sum += wheel != nullptr ? wheel->wheelSlipAmountSideways : 0.0f;
    }
    return wheels.empty() ? 0.0f : sum / static_cast<float>(wheels.size());
}

}  // namespace

void VKTA_Input::SetAuthoringDefaults() {
    steeringCurve = VKTA_Settings::Instance().steeringCurve;
}

// A driver whose frame comes after this one's would otherwise undo the shaping before the car has read it,
// and could never reverse.
void VKTA_Input::OverrideInputs(const VKTA_Inputs& overridedInputs) {
    inputs = overridedInputs;
    ClampRecordIntoInputs();
    if (IsLive() && overrideInternalInputs && !overrideExternalInputs) {
        ShapePedals();
        ShapeSteering();
    }
}

void VKTA_Input::ResetInputs() {
    throttleInput = steerInput = brakeInput = handbrakeInput = clutchInput = nosInput = 0.0f;
}

void VKTA_Input::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    Car()._inputs = this;
    steerInputCounter = 0.0f;
    ResetInputs();
    commands.emplace(Car());
}

void VKTA_Input::OnFrame() {
    if (!Car().canControl) {
        ResetInputs();
        handbrakeInput = 1.0f;
        return;
    }
    if (!overrideInternalInputs) {
        inputs = VKTA_InputManager::Instance().GetInputs();
        ClampRecordIntoInputs();
    }
    if (!overrideExternalInputs) {
        ShapeRecord();
    }
}

void VKTA_Input::ClampRecordIntoInputs() {
    throttleInput = Clamp01(inputs.throttleInput);
    brakeInput = Clamp01(inputs.brakeInput);
    steerInput = Clamp(inputs.steerInput, -1.0f, 1.0f);
    handbrakeInput = Clamp01(inputs.handbrakeInput);
    clutchInput = Clamp01(inputs.clutchInput);
    nosInput = Clamp01(inputs.nosInput);
}

// It starts from the record each time: a driver who hands one over only in physics steps would otherwise have
// it shaped again in every frame between them.
void VKTA_Input::ShapeRecord() {
    ClampRecordIntoInputs();
    SelectDirection();
    ShapePedals();
    ShapeSteering();
}

// Reverse holds while the brake is held near a standstill, and while the car rolls backwards.
void VKTA_Input::SelectDirection() const {
    const VKTA_CarController& car = Car();
    VKTA_Gearbox* gearbox = car.Gearbox();
    if (gearbox == nullptr || !autoReverse) {
        return;
    }
    const bool asksForReverse = car.physicalSpeed <= standstillKmh && inputs.brakeInput >= reverseFromBrake;
    if (asksForReverse && !car.reversingNow) {
        gearbox->ShiftReverse();
    } else if (!asksForReverse && car.reversingNow && car.physicalSpeed >= -standstillKmh) {
        gearbox->ShiftToGear(0);
    }
}

void VKTA_Input::ShapePedals() {
    if (cutThrottleWhenShifting && Car().shiftingNow) {
        throttleInput = 0.0f;
    }
    if (inverseThrottleBrakeOnReverse && Car().reversingNow) {
        throttleInput = inputs.brakeInput;
        brakeInput = inputs.throttleInput;
    }
}

void VKTA_Input::ShapeSteering() {
    const float speed = Car().physicalSpeed;
    if (counterSteering) {
        CounterSteer();
    }
    if (steeringLimiter) {
        if (std::abs(speed) < limiterFromKmh) {
            return;
        }
        LimitSteering();
    }
    if (!steeringCurve.IsEmpty()) {
        steerInput *= steeringCurve.Evaluate(speed);
    }
}

void VKTA_Input::CounterSteer() {
    const VKTA_Axle* front = Car().FrontAxle();
    const float slip = front != nullptr ? front->SummedSidewaysSlip() / 2.0f : 0.0f;
    steerInputCounter = Clamp(slip * counterSteerFactor, -1.0f, 1.0f);
    steerInput += steerInputCounter * (1.0f - std::abs(steerInput));
}

// Once the slip passes 1 no room is left for the driver, and the wheels are turned into the slide.
void VKTA_Input::LimitSteering() {
    const float slip = AverageSidewaysSlip(Car().AllWheelColliders());
    const float room = Clamp(1.0f - std::abs(slip), -1.0f, 1.0f);
    steerInput = room > 0.0f ? Clamp(steerInput, -room, room) : -Sign(slip) * room;
}

}  // namespace driftline

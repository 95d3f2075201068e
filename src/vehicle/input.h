#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "vehicle/car_part.h"
#include "vehicle/input_commands.h"
#include "vehicle/inputs.h"

namespace driftline {

/// A car's input receiver. It takes the player's record, or one that another driver hands it, and shapes it
/// into what the car is given. While it is enabled the car also obeys the input manager's commands.
class VKTA_Input : public CarPart {
public:
    bool overrideInternalInputs = false;  ///< Do not take the player's record.
    bool overrideExternalInputs = false;  ///< Do not shape the record.
    VKTA_Inputs inputs;                   ///< The record as it was last taken.

    float throttleInput = 0.0f;
    float steerInput = 0.0f;
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;
    float clutchInput = 0.0f;
    float nosInput = 0.0f;

    Curve steeringCurve;          ///< A factor on the steering, by km/h.
    bool steeringLimiter = true;  ///< The more the car slides, the less it may steer.
    bool counterSteering = true;  ///< Steers into a slide as far as the driver leaves room.
    float counterSteerFactor = 0.5f;
    float steerInputCounter = 0.0f;
    bool autoReverse = true;  ///< Braking at a standstill engages reverse.
    bool inverseThrottleBrakeOnReverse = true;
    bool cutThrottleWhenShifting = true;

    void SetAuthoringDefaults();

    /// Set `overrideInternalInputs` too, or the player's record replaces it in the next frame.
    void OverrideInputs(const VKTA_Inputs& overridedInputs);
    void ResetInputs();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { commands.reset(); }

    void ClampRecordIntoInputs();
    void ShapeRecord();
    void SelectDirection() const;
    void ShapePedals();
    void ShapeSteering();
    void CounterSteer();
    void LimitSteering();

    std::optional<InputCommands> commands;
};

}  // namespace driftline

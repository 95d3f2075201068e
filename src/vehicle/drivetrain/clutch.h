#pragma once

#include "vehicle/drivetrain/torque_stage.h"

namespace driftline {

/// Passes the engine's torque as far as it is closed. A position of 1 is fully open, 0 fully closed.
class VKTA_Clutch : public TorqueStage {
public:
    bool overrideClutch = false;  ///< The position is written from outside.
    float clutchInput = 1.0f;     ///< Smoothed; the engine's speed follows this one.
    float clutchInputRaw = 1.0f;  ///< The torque follows this one.
    float clutchInertia = 0.15f;  ///< Seconds of smoothing.
    bool automaticClutch = true;
    float engageRPM = 800.0f;  ///< Up to this engine speed an automatic clutch stays open.
    float receivedTorqueAsNM = 0.0f;

    void ReceiveOutput(const VKTA_Output& received) { receivedTorqueAsNM = received.NM; }
    /// Sets the smoothed position alone.
    void OverrideRPM(float targetInput) { clutchInput = targetInput; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    float WantedPosition() const;
    float AutomaticPosition() const;

    float velocity = 0.0f;
};

}  // namespace driftline

#pragma once

#include "engine/core/curve.h"
#include "vehicle/drivetrain/torque_stage.h"

namespace driftline {

/// Burns the driver's throttle into revs and torque. With the clutch closed the wheels set its speed.
class VKTA_Engine : public TorqueStage {
public:
    /// The speed is written from outside, by a replay or a network copy.
    bool overrideEngineRPM = false;
    bool engineRunning = true;
    bool engineStarting = false;

    float engineRPM = 0.0f;
    float minEngineRPM = 800.0f;
    float maxEngineRPM = 6000.0f;
    float wantedEngineRPMRaw = 0.0f;  ///< The speed before it is smoothed.
    float engineFriction = 0.2f;      ///< The share of the maximum speed that is lost in a second.
    float engineInertia = 0.15f;      ///< Seconds of smoothing.
    bool engineRevLimiter = true;
    bool cutFuel = false;

    Curve NMCurve;  ///< A factor of the maximum torque, by rpm.
    /// The car builder shapes the curve around `maxTorqueAtRPM`. Neither is read while driving.
    bool autoCreateNMCurve = true;
    float maxTorqueAtRPM = 4250.0f;
    float maximumTorqueAsNM = 350.0f;
    float multiplier = 1.0f;  ///< For the next step's torque only.

    bool turboCharged = false;
    float turboChargePsi = 0.0f;
    float maxTurboChargePsi = 12.0f;
    float turboChargerCoEfficient = 1.75f;  ///< The torque factor at full boost.
    bool turboBlowOut = false;              ///< The boost is falling with the throttle closed.

    float fuelInput = 0.0f;
    float idleInput = 0.0f;

    void SetAuthoringDefaults();

    /// Cranks for a second first. The controller's StartEngine does not.
    void StartEngine();
    void StopEngine() { engineRunning = false; }
    void OverrideRPM(float targetRPM) { engineRPM = targetRPM; }
    void Multiply(float factor) { multiplier = factor; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Routine CrankAndStart();
    void AdvanceSpeed(float dt);
    void SpoolTurbo();
    float TurboFactor() const;
    float OverrunFactor() const;

    float engineVelocity = 0.0f;
    float turboChargePsi_Old = 0.0f;
};

}  // namespace driftline

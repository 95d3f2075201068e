#pragma once

#include "vehicle/drivetrain/torque_stage.h"

namespace driftline {

class VKTA_Axle;

/// Applies the final drive and splits the torque between the wheels of one axle, favouring the slower one.
class VKTA_Differential : public CarPart {
public:
    enum class DifferentialType { Open = 0, Limited = 1, FullLocked = 2 };

    bool overrideDifferential = false;  ///< The outputs are written from outside.
    DifferentialType differentialType = DifferentialType::Open;
    float limitedSlipRatio = 80.0f;  ///< The percentage of the transfer that Limited holds back.
    float finalDriveRatio = 3.73f;
    Ref<VKTA_Axle> connectedAxle;

    float receivedTorqueAsNM = 0.0f;
    float producedTorqueAsNM = 0.0f;
    float leftWheelRPM = 0.0f;  ///< Both are without sign.
    float rightWheelRPM = 0.0f;
    float wheelSlipRatio = 0.0f;      ///< The difference of the two speeds as a share of their sum.
    float leftWheelSlipRatio = 0.0f;  ///< The share of the torque that is taken from this side.
    float rightWheelSlipRatio = 0.0f;
    float outputLeft = 0.0f;
    float outputRight = 0.0f;

    void ReceiveOutput(const VKTA_Output& received);
    void OverrideDifferential(float targetOutputLeft, float targetOutputRight);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    void ReadWheelSpeeds();
    void ShareOutBySlip();
    void DriveAxle();
};

}  // namespace driftline

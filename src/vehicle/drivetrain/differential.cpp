/*
 * Multiplies the received torque by the final drive and divides it between the two wheels of the
 * connected axle according to their speeds. Each physics step reads the speeds, derives the shares
 * from them and hands both outputs to the axle. With the override on, that step does nothing and
 * the outputs come through OverrideDifferential.
 */
#include "vehicle/drivetrain/differential.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"

namespace driftline {
namespace {

constexpr float evenShare = 0.5f;

}  // namespace

void VKTA_Differential::ReceiveOutput(const VKTA_Output& received) {
    if (!overrideDifferential) {
        receivedTorqueAsNM = received.NM;
    }
}

// Does not look at the override flag; with the flag off, the next physics step replaces these
// outputs. They are recorded even when no axle is connected.
void VKTA_Differential::OverrideDifferential(float targetOutputLeft, float targetOutputRight) {
    outputLeft = targetOutputLeft;
    outputRight = targetOutputRight;
    producedTorqueAsNM = outputLeft + outputRight;
    if (connectedAxle) {
        DriveAxle();
    }
}

void VKTA_Differential::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    Car()._differential = this;
    producedTorqueAsNM = outputLeft = outputRight = 0.0f;
    leftWheelRPM = rightWheelRPM = 0.0f;
    wheelSlipRatio = leftWheelSlipRatio = rightWheelSlipRatio = 0.0f;
}

void VKTA_Differential::OnPhysicsStep() {
    if (overrideDifferential || !connectedAxle) {
        return;
    }
    ReadWheelSpeeds();
    ShareOutBySlip();
    producedTorqueAsNM = receivedTorqueAsNM * finalDriveRatio;
    outputLeft = producedTorqueAsNM * (evenShare - leftWheelSlipRatio);
    outputRight = producedTorqueAsNM * (evenShare - rightWheelSlipRatio);
    DriveAxle();
}

void VKTA_Differential::ReadWheelSpeeds() {
    // A missing wheel leaves its last speed in place.
    if (const VKTA_WheelCollider* left = connectedAxle->leftWheelCollider) {
        leftWheelRPM = std::abs(left->WheelCollider().Rpm());
    }
    if (const VKTA_WheelCollider* right = connectedAxle->rightWheelCollider) {
        rightWheelRPM = std::abs(right->WheelCollider().Rpm());
    }
}

void VKTA_Differential::ShareOutBySlip() {
    const float leftLead = leftWheelRPM - rightWheelRPM;
    // Speeds of 300 and 100 give 200 / 400 = 0.5, so an open differential sends nothing to the
    // left and everything to the right. Limited at 80 keeps a fifth of that, 0.1, and the split
    // becomes 0.4 to 0.6.
    wheelSlipRatio = InverseLerp(0.0f, leftWheelRPM + rightWheelRPM, std::abs(leftLead));
    if (differentialType == DifferentialType::Limited) {
        wheelSlipRatio *= 1.0f - Clamp01(limitedSlipRatio / 100.0f);
    }
    const float transfer = differentialType == DifferentialType::FullLocked ? evenShare : wheelSlipRatio;
    leftWheelSlipRatio = Sign(leftLead) * transfer;
    // What one side loses the other gains, so the two outputs still add up to the produced torque.
    rightWheelSlipRatio = -leftWheelSlipRatio;
}

void VKTA_Differential::DriveAxle() {
    // The axle ignores motor torque without this flag.
    connectedAxle->isPower = true;
    connectedAxle->ReceiveOutput(outputLeft, outputRight);
}

}  // namespace driftline

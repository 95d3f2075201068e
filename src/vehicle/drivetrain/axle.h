#pragma once

#include "vehicle/drivetrain/wheel_collider.h"

namespace driftline {

class VKTA_Axles;

/// A pair of wheels. It turns the driver's inputs into their steering and torques, and is their anti-roll
/// bar.
class VKTA_Axle : public CarPart {
public:
    Ref<SceneObject> leftWheelModel;
    Ref<SceneObject> rightWheelModel;
    Ref<VKTA_WheelCollider> leftWheelCollider;
    Ref<VKTA_WheelCollider> rightWheelCollider;

    float antirollForce = 500.0f;  ///< Newtons when the wheels are a whole travel apart.
    bool isPower = false;
    bool isSteer = false;
    bool isBrake = false;
    bool isHandbrake = false;
    float powerMultiplier = 1.0f;
    float steerMultiplier = 1.0f;
    float brakeMultiplier = 1.0f;
    float handbrakeMultiplier = 1.0f;
    float steerSpeed = 1.0f;         ///< Times 250 degrees a second.
    float maxBrakeTorque = 2500.0f;  ///< N·m for both wheels together.
    float maxSteerAngle = 40.0f;

    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    float steerAngle = 0.0f;  ///< Degrees to the right, before `steerMultiplier`.
    bool isGrounded = false;
    float tractionHelpedSidewaysStiffness = 1.0f;  ///< The traction helper's factor on the wheels' grip.
    float producedMotorTorqueNM_Left = 0.0f;
    float producedMotorTorqueNM_Right = 0.0f;
    float producedBrakeTorqueNM = 0.0f;
    float producedHandbrakeTorqueNM = 0.0f;

    /// Replaces the wheels below it with a new pair.
    void SetAuthoringDefaults();

    /// Finds or creates the car's manager, and moves this axle under it. Null when there is no car to ask.
    VKTA_Axles* AxleManager();
    void ReceiveOutput(float left, float right);

    /// Visits the wheels that exist, left first.
    template <class Visit>
    void ForEachWheel(Visit&& visit) const {
        for (VKTA_WheelCollider* wheel : {leftWheelCollider.Get(), rightWheelCollider.Get()}) {
            if (wheel != nullptr) {
                visit(*wheel);
            }
        }
    }

    /// Of both wheels together; positive when the axle slides to its right.
    float SummedSidewaysSlip() const;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    VKTA_WheelCollider& AddWheel(std::string_view name);
    VKTA_Axles* FindOrCreateManager() const;
    void ResistRoll() const;
    void ProduceTorques();
    void Command(VKTA_WheelCollider* wheel, float motorTorque);

    Ref<VKTA_Axles> _axleManager;
};

}  // namespace driftline

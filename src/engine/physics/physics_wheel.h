#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/friction_curve.h"

namespace driftline {

struct SuspensionSpring {
    float spring = 35000.0f;      ///< N/m.
    float damper = 4500.0f;       ///< N·s/m.
    float targetPosition = 0.5f;  ///< Where it rests: 0 is fully extended, 1 fully compressed.
};

struct WheelHit {
    Vec3 point{};
    Vec3 normal{};
    float force = 0.0f;  ///< The load, in newtons.
    float forwardSlip =
        0.0f;  ///< Positive in forward wheelspin; negative under braking and in reverse wheelspin.
    float sidewaysSlip = 0.0f;  ///< Positive when the tyre slides to its own right.
    Ref<Collider> collider{};
};

/// A sprung, spinning tyre that carries the nearest body above it. Its object marks the top of the travel,
/// and one ray a step finds the ground. Every field may be written at any time and keeps its value.
class PhysicsWheel : public Component {
public:
    float mass = 20.0f;
    float radius = 0.5f;        ///< Lengths are metres, whatever the object's scale.
    float dampingRate = 0.25f;  ///< N·m against the spin for each radian a second.
    float suspensionDistance = 0.3f;
    SuspensionSpring suspensionSpring;
    float forceAppPointDistance = 0.0f;  ///< How far above the contact the tyre's forces reach the body.
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{
        .extremumSlip = 0.2f, .extremumValue = 1.0f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};

    float motorTorque = 0.0f;  ///< N·m; positive drives forward.
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;  ///< Degrees; positive turns right.

    /// Positive when it rolls forward.
    float Rpm() const { return spin * 60.0f / (2.0f * pi); }
    void SetRpm(float rpm) { spin = rpm * 2.0f * pi / 60.0f; }
    /// These tell of the last step. A disabled wheel is never grounded.
    bool IsGrounded() const { return hit.has_value(); }
    const std::optional<WheelHit>& GroundHit() const { return hit; }
    float SprungMass() const { return sprungMass; }

    /// From the object down to the hub; the rest length until the first step.
    float SuspensionLength() const { return length.value_or(RestLength()); }
    float RestLength() const { return (1.0f - suspensionSpring.targetPosition) * suspensionDistance; }
    /// The hub, steered and spun: where the wheel's model belongs.
    Pose WorldPose() const;
    RigidBody* Body() const;

    /// Asks for sub-steps of the tyre solution below and above a speed in m/s. A body takes the most that any
    /// of its wheels asks for, and never fewer than the 8 that it needs to run straight.
    void ConfigureSubSteps(float speedThreshold, int stepsBelow, int stepsAbove);

private:
    friend class WheelSet;

    struct SubSteps {
        float speedThreshold = 0.0f;
        int below = 0;
        int above = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    float spin = 0.0f;       ///< Radians a second.
    float spinAngle = 0.0f;  ///< Degrees.
    float sprungMass = 0.0f;
    std::optional<float> length;
    std::optional<WheelHit> hit;
    SubSteps subSteps;
    ListLink<PhysicsWheel> bodyLink{this};
};

}  // namespace driftline

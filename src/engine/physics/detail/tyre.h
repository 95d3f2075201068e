#pragma once

#include "engine/physics/detail/body_motion.h"
#include "engine/physics/physics_wheel.h"

namespace driftline {

/// One wheel's spin and grip through the sub-steps of one step.
class Tyre {
public:
    /// In the air, until it is given ground.
    Tyre(const PhysicsWheel& wheel, float spin, float subStep);

    /// `point` is where its forces reach the body, and `forward` where it rolls along the ground.
    void Touch(const BodyMotion& body, const WheelHit& hit, Vec3 point, Vec3 forward, Vec3 groundVelocity);
    void SubStep(BodyMotion& body);

    float Spin() const { return spin; }
    float ForwardSlip() const { return forwardSlip; }
    float SidewaysSlip() const { return sidewaysSlip; }

private:
    /// A direction in which the tyre can push the body, with what one newton-second does there.
    struct Line {
        Line() = default;
        Line(const BodyMotion& body, Vec3 point, Vec3 direction, Vec3 groundVelocity);

        float Speed(const BodyMotion& body) const;
        void Push(BodyMotion& body, float impulse) const;

        Vec3 direction;
        Vec3 lever;
        Vec3 velocityChange;
        Vec3 spinChange;
        float speedChange = 0.0f;
        float groundSpeed = 0.0f;
    };

    float DriveAndBrake();
    float GripLimit(const FrictionCurve& curve, float slip, float speed) const;
    float GripAlong(float slipSpeed, float limit, float brakeLeft);

    const PhysicsWheel* wheel;
    float subStep;
    float inverseInertia;
    float spin;
    float loadImpulse = 0.0f;
    bool grounded = false;
    Line along;
    Line across;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
};

}  // namespace driftline

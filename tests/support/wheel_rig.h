/*
 * Builds a box body on four sprung wheels straight from engine parts, with fixed sizes. The
 * constructor creates the scene object, and the references it keeps are what the control methods
 * write to. Drive works on the rear pair, Steer on the front pair and Brake on all four, while
 * Roll sets the rig moving at once.
 */
#pragma once

#include <array>

#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigid_body.h"

namespace driftline {

/// A bare body on four wheels. At rest on level ground its origin is on the ground.
struct WheelRig {
    static constexpr float mass = 1350.0f;
    static constexpr float radius = 0.33f;
    static constexpr float travel = 0.2f;
    static constexpr Vec3 size{1.8f, 1.0f, 4.3f};
    static constexpr Vec3 center{0.0f, 0.8f, 0.0f};
    static constexpr Vec3 centerOfMass{0.0f, 0.45f, 0.0f};
    // 0.33 + 0.1 = 0.43 m: with half the travel used, a wheel reaches 0.43 m down from its mount,
    // which is the height of the origin.
    static constexpr float topOfTravel = radius + travel / 2.0f;
    // The order matters: Steer takes the first two and Drive the last two.
    static constexpr std::array<Vec3, 4> mounts{{{-0.8f, topOfTravel, 1.3f},
                                                 {0.8f, topOfTravel, 1.3f},
                                                 {-0.8f, topOfTravel, -1.3f},
                                                 {0.8f, topOfTravel, -1.3f}}};

    explicit WheelRig(const Pose& pose = {})
        : object(SceneObject::Create("Rig", pose)), body(object.Add<RigidBody>()) {
        // The box spans heights from 0.3 m to 1.3 m, so its underside is clear of level ground.
        AddBoxCollider(object, size, center);
        body.mass = mass;
        body.SetCenterOfMass(centerOfMass);
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            wheels[i] = &object.AddChild("Wheel", mounts[i]).Add<PhysicsWheel>([](PhysicsWheel& wheel) {
                wheel.mass = mass / 15.0f;
                wheel.radius = radius;
                wheel.suspensionDistance = travel;
                wheel.suspensionSpring = {.spring = 45000.0f, .damper = 2500.0f};
                wheel.forceAppPointDistance = 0.15f;
                wheel.sidewaysFriction.extremumSlip = 0.35f;
            });
        }
    }

    void Drive(float torque) const { wheels[2]->motorTorque = wheels[3]->motorTorque = torque; }
    void Steer(float degrees) const { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }

    void Brake(float torque) const {
        for (PhysicsWheel* wheel : wheels) {
            wheel->brakeTorque = torque;
        }
    }

    // Gives body and wheels matching speeds, so that the tyres start without slip: at 10 m/s a
    // wheel turns 4.82 times a second, or 289 rpm.
    void Roll(float speed) const {
        body.velocity = object.Forward() * speed;
        for (PhysicsWheel* wheel : wheels) {
            wheel->SetRpm(speed / (2.0f * pi * radius) * 60.0f);
        }
    }

    SceneObject& object;
    RigidBody& body;
    std::array<PhysicsWheel*, 4> wheels{};  ///< Front left, front right, rear left, rear right.
};

}  // namespace driftline

#include "traffic/roadwise/wheel_drive.h"

#include "engine/physics/rigid_body.h"

namespace driftline::Roadwise {

namespace {

constexpr float mphPerMetrePerSecond = 2.237f;

}  // namespace

void WheelDrive::OnEnable() {
    body = Get<RigidBody>();
    wheels = ToRefs(GetAllInChildren<PhysicsWheel>());
    for (const Ref<PhysicsWheel>& wheel : wheels) {
        SceneObject& hub = wheel->Object();
        const float side = hub.LocalPosition().x;
        // A car that is switched on again has its shapes already, and a second set would never turn.
        if (side != 0.0f && hub.Children().empty()) {
            (side < 0.0f ? leftWheelShape : rightWheelShape).Spawn(hub);
        }
        wheel->ConfigureSubSteps(10.0f, 1, 1);
    }
}

void WheelDrive::Move(float acceleration, float steering, float brake) {
    currentSteering = Lerp(currentSteering, steering, steeringLerp * Time::Delta());
    for (const Ref<PhysicsWheel>& wheel : wheels) {
        DriveWheel(*wheel, acceleration, brake > 0.0f);
    }
    body->velocity = ClampLength(body->velocity, GetSpeedMS(maxSpeed));
    // Forces add up until the next step, so each frame gives only its share of one: none while paused.
    const float shareOfStep = Time::Delta() / Time::Step();
    body->AddForce(-Object().Up() * (downForce * body->velocity.Length() * shareOfStep));
}

void WheelDrive::DriveWheel(PhysicsWheel& wheel, float acceleration, bool braking) const {
    const float along = wheel.Object().LocalPosition().z;
    const bool isRear = along < 0.0f;
    if (along > 0.0f) {
        wheel.steerAngle = maxAngle * currentSteering;
    }
    if (isRear) {
        wheel.brakeTorque = braking ? brakeTorque : 0.0f;
    }
    if (driveType != (isRear ? DriveType::FrontWheelDrive : DriveType::RearWheelDrive)) {
        wheel.motorTorque = maxTorque * acceleration;
    }
    if (SceneObject* shape = animateWheels ? wheel.Object().Child(0) : nullptr) {
        shape->SetWorldPose(wheel.WorldPose());
    }
}

float WheelDrive::UnitsPerMetrePerSecond() const {
    return unitType == UnitType::KMH ? kmhPerMetrePerSecond : mphPerMetrePerSecond;
}

}  // namespace driftline::Roadwise

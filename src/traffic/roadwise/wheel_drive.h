#pragma once

#include "engine/physics/physics_wheel.h"
#include "engine/scene/template.h"

namespace driftline::Roadwise {

enum class DriveType { RearWheelDrive = 0, FrontWheelDrive = 1, AllWheelDrive = 2 };
enum class UnitType { KMH = 0, MPH = 1 };

/// The simple drive of a traffic car. Its speeds are in `unitType`.
class WheelDrive : public Component {
public:
    float downForce = 100.0f;  ///< Newtons for each metre a second.
    float maxAngle = 30.0f;
    float steeringLerp = 5.0f;
    float steeringSpeedMax = 20.0f;
    float maxTorque = 300.0f;
    float brakeTorque = 30000.0f;
    UnitType unitType = UnitType::KMH;
    float minSpeed = 5.0f;
    float maxSpeed = 50.0f;
    Template leftWheelShape;
    Template rightWheelShape;
    bool animateWheels = true;
    DriveType driveType = DriveType::RearWheelDrive;
    std::vector<Ref<PhysicsWheel>> wheels;
    float currentSteering = 0.0f;

    /// Acceleration and steering run -1..1; any brake above 0 brakes fully, with the rear wheels alone.
    void Move(float acceleration, float steering, float brake);
    float GetSpeedUnit(float metresPerSecond) const { return metresPerSecond * UnitsPerMetrePerSecond(); }
    float GetSpeedMS(float speed) const { return speed / UnitsPerMetrePerSecond(); }

private:
    void OnEnable() override;

    void DriveWheel(PhysicsWheel& wheel, float acceleration, bool braking) const;
    float UnitsPerMetrePerSecond() const;

    Ref<RigidBody> body;
};

}  // namespace driftline::Roadwise

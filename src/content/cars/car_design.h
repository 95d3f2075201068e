#pragma once

#include "content/cars/models/car_model.h"
#include "content/sounds/vehicle_sounds.h"

namespace driftline {

class DataNode;

enum class Drive { Front, Rear, All };

struct EngineDesign {
    float torque = 0.0f;  ///< N·m at the peak.
    float peakRpm = 0.0f;
    float idleRpm = 0.0f;
    float maxRpm = 0.0f;
    float turboBoost = 0.0f;  ///< The torque factor at full boost; 1 for an engine without a turbo.
    sounds::EngineType sound{};
};

struct GearboxDesign {
    std::vector<float> ratios;
    float finalDrive = 0.0f;
    float shiftSeconds = 0.0f;
    float shiftUpRpm = 0.0f;
    float shiftDownRpm = 0.0f;
};

struct AxleDesign {
    float travel = 0.0f;
    float spring = 0.0f;  ///< Of one wheel, as is the damper.
    float damper = 0.0f;
    float antiRoll = 0.0f;
    /// The sideways grip of a sliding tyre in drift mode. The less at the rear, the wider a slide.
    float leastDriftGrip = 0.0f;
};

/// One vehicle's tuning. Every field has its value in assets/cars/base.json, and a vehicle's own file states
/// what differs.
struct CarDesign {
    std::string name;  ///< Of its template. Saved games are keyed by it.
    std::string displayName;
    BodyStyle body{};
    Color paint;

    float mass = 0.0f;
    float drag = 0.0f;
    Vec3 centerOfMass;  ///< In the model's frame: y is the height above the road.
    float downForce = 0.0f;

    Drive drive{};
    EngineDesign engine;
    GearboxDesign gearbox;
    bool nitrous = false;
    /// Scales the engine's and the brakes' torque on its way to the wheels. The showroom's bars show the
    /// unscaled figures, so this lets a very light or heavy vehicle state what a car would need to feel the
    /// same.
    float torqueScale = 0.0f;

    float steerAngle = 0.0f;
    float tractionHelp = 0.0f;  ///< The strength of that helper, which the showroom calls handling.
    float brakeTorque = 0.0f;   ///< N·m on the front axle. The rear one takes its usual share of that.
    float handbrake = 0.0f;     ///< Times the brake torque.
    /// The least distance of a wheel from the middle. It stands a two-wheeler on four unseen wheels.
    float leastHalfTrack = 0.0f;
    bool followsPresets = false;
    AxleDesign frontAxle;
    AxleDesign rearAxle;
};

/// The vehicle's fields laid over the base car's. Throws DataError for what does not fit.
CarDesign ReadCarDesign(const DataNode& base, const DataNode& vehicle);

}  // namespace driftline

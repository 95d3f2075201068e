#pragma once

#include "engine/physics/physics.h"
#include "traffic/roadwise/wheel_drive.h"

namespace driftline::Roadwise {

class Segment;
class TrafficSystem;

enum class Status { GO = 0, STOP = 1, SLOW_DOWN = 2 };

struct Target {
    int segment = 0;
    int waypoint = 0;

    bool operator==(const Target&) const = default;
};

/// Drives a traffic car along the road graph, as intersections and the things ahead of it allow.
class VehicleAI : public Component {
public:
    Ref<TrafficSystem> trafficSystem;
    float waypointThresh = 6.0f;  ///< Metres within which a waypoint counts as reached.
    Ref<SceneObject> raycastAnchor;
    float raycastLength = 5.0f;
    int raySpacing = 2;  ///< Degrees.
    int raysNumber = 6;  ///< The gaps in the fan: it has one ray more.
    float emergencyBrakeThresh = 2.0f;
    float slowDownThresh = 4.0f;
    Status vehicleStatus = Status::GO;
    Ref<WheelDrive> wheelDrive;
    float initMaxSpeed = 0.0f;
    int pastTargetSegment = -1;
    Target currentTarget;
    Target futureTarget;

    int GetSegmentVehicleIsIn() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void JoinGraph();
    void PlanFutureTarget();
    void AdvanceIfArrived();

    void Drive();
    bool RoadTurnsAhead() const;
    std::optional<RayHit> FindObstacle() const;
    /// True when the obstacle is so near that the reaction has driven the car for this frame.
    bool ReactTo(const RayHit& obstacle);
    void KeepBehind(const WheelDrive& leader);
    void BackAwayFrom(const SceneObject& otherCar);

    const Segment& SegmentAt(int id) const;
    Vec3 PositionOf(Target target) const;
    /// The share of that direction that points to the car's right.
    float Sideways(Vec3 direction) const;

    LayerMask obstacleLayers;
};

}  // namespace driftline::Roadwise

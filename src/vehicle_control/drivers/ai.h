#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/physics/contacts.h"
#include "vehicle/car_part.h"

namespace driftline {

class NavigationAgent;
class VKTA_AIBrakeZone;
class VKTA_AIWaypointsContainer;
struct RayHit;

/// Drives a car in the player's stead: round a loop, or after a tagged target. A navigation agent gives the
/// direction, five rays steer it past obstacles, and it backs out when it is stuck. Speeds are km/h.
class VKTA_AI : public CarPart, public TriggerListener {
public:
    enum class NavigationMode { FollowWaypoints = 0, ChaseTarget = 1, FollowTarget = 2, Off = 3 };

    Ref<VKTA_AIWaypointsContainer> waypointsContainer;  ///< The scene's first, unless it is given one.
    int currentWaypointIndex = 0;
    std::string targetTag = "Player";
    NavigationMode navigationMode = NavigationMode::FollowWaypoints;

    float raycastLength = 10.0f;
    float raycastAngle = 30.0f;  ///< Of the outer rays.
    LayerMask obstacleLayers = LayerMask::all;
    Ref<SceneObject> obstacle;
    bool useRaycasts = true;
    float rayInput = 0.0f;    ///< The steering that the rays ask for.
    bool raycasting = false;  ///< They have found an obstacle.

    float resetTime = 0.0f;  ///< Seconds spent nearly at a standstill.
    bool reversingNow = false;

    float steerInput = 0.0f;
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;

    bool limitSpeed = false;
    float maximumSpeed = 100.0f;
    bool smoothedSteer = true;

    int lap = 0;
    int stopLap = 10;
    bool stopAfterLap = false;
    int totalWaypointsPassed = 0;
    int nextWaypointPassDistance = 20;
    bool ignoreWaypointNow = false;  ///< An obstacle is so near that only the rays steer.

    int startChaseDistance = 300;  ///< Beyond this a target is forgotten, when following too.
    int startFollowDistance = 300;
    int stopFollowDistance = 30;

    Ref<VKTA_AIBrakeZone> brakeZone;
    Ref<NavigationAgent> navigator;
    Ref<SphereCollider> detector;
    std::vector<Ref<SceneObject>> targetsInZone;
    Ref<SceneObject> targetChase;

    /// Holds the car on its handbrake until the next physics step decides otherwise.
    void Stop();
    void EnteredBrakeZone(VKTA_AIBrakeZone& curBrakeZone);
    void ExitedBrakeZone() { brakeZone = nullptr; }

    static float GetPathLength(std::span<const Vec3> path);
    /// The first of equals; null when there is none.
    SceneObject* GetClosestEnemy(std::span<const Ref<SceneObject>> enemies) const;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;

    float FrontAxleZ() const;
    void FeedCar() const;
    void CheckReset();
    void CheckTargets();

    void Navigate();
    /// Each of these five gives false when the car is to stand.
    bool DriveByMode(float navSteer);
    bool DriveToWaypoint(float navSteer);
    bool Chase(float navSteer);
    bool Follow(float navSteer);
    bool AimAtTarget(int detectorRadius);
    bool HasLapToDrive() const;
    void PassWaypoint();
    float SpeedLimitFactor() const;
    void SetPedals(float throttle, float brake, float navSteer, float slowInBendsFrom);
    void Steer(float navSteer);
    void ShapePedals();

    void FixedRaycasts();
    std::optional<RayHit> CastPastOwnCar(Vec3 origin, Vec3 direction) const;
    bool IsObstacle(const RayHit& hit) const;
};

}  // namespace driftline

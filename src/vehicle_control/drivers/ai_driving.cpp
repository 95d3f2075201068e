// How the computer driver works the pedals and the wheel.

#include "engine/core/log.h"
#include "engine/navigation/navigation_agent.h"
#include "vehicle/car_controller.h"
#include "vehicle_control/drivers/ai.h"
#include "vehicle_control/drivers/ai_brake_zone.h"
#include "vehicle_control/drivers/waypoints.h"

namespace driftline {
namespace {

constexpr float steerGain = 1.25f;
constexpr float steerPerSecond = 3.0f;
// At full lock a bend takes a third off the throttle and adds a third of brake.
constexpr float pedalPerSteer = 1.0f / 3.0f;
// A third of the brake is enough to cancel full throttle.
constexpr float throttleCutPerBrake = 3.0f;
constexpr float lightestBrake = 0.15f;
constexpr float lightestFollowingPedal = 0.05f;
constexpr float holdsStillBelowKmh = 5.0f;
constexpr float holdsStillFromBrake = 0.5f;
/// At this speed it starts to brake for a waypoint at the distance at which it passes it.
constexpr float kmhPerPassDistance = 30.0f;
constexpr float slowsInBendsOnLoopFromKmh = 10.0f;
constexpr float slowsInBendsInPursuitFromKmh = 30.0f;

}  // namespace

void VKTA_AI::Stop() {
    steerInput = 0.0f;
    throttleInput = 0.0f;
    brakeInput = 0.0f;
    handbrakeInput = 1.0f;
}

void VKTA_AI::Navigate() {
    // The sideways part of the wanted direction serves as steering. With the gain of 1.25, a part
    // of 0.8 already gives full lock.
    const float navSteer =
        Clamp(Car().Object().DirectionToLocal(navigator->DesiredVelocity()).x * steerGain, -1.0f, 1.0f);
    // The mode sets raw pedals, which Steer and ShapePedals then finish. A car that is to stand
    // skips both, or they would undo the stop.
    if (!DriveByMode(navSteer)) {
        Stop();
        return;
    }
    Steer(navSteer);
    ShapePedals();
    // Comes last, so a brake zone overrules the shaped pedals, and reversing too. Otherwise a
    // faint brake is dropped, though it has already cut the throttle: a bend at 0.3 gives 0.1 of
    // brake, and throttle 1 - 0.1 - 0.3 = 0.6.
    if (brakeZone && Car().physicalSpeed > brakeZone->targetSpeed) {
        throttleInput = 0.0f;
        brakeInput = 1.0f;
    } else if (brakeInput < lightestBrake) {
        brakeInput = 0.0f;
    }
}

bool VKTA_AI::DriveByMode(float navSteer) {
    switch (navigationMode) {
        case NavigationMode::FollowWaypoints: return DriveToWaypoint(navSteer);
        case NavigationMode::ChaseTarget: return Chase(navSteer);
        case NavigationMode::FollowTarget: return Follow(navSteer);
        case NavigationMode::Off: break;
    }
    // Off sets no pedals, but values already there still go through Steer and ShapePedals.
    return true;
}

bool VKTA_AI::HasLapToDrive() const {
    if (!waypointsContainer) {
        Log::Error("Waypoints Container Couldn't Found!");
        return false;
    }
    if (waypointsContainer->waypoints.empty()) {
        Log::Error("Waypoints Container Doesn't Have Any Waypoints!");
        return false;
    }
    // Laps count from 0, so a stopLap of 10 allows laps 0 to 9.
    return !stopAfterLap || lap < stopLap;
}

bool VKTA_AI::DriveToWaypoint(float navSteer) {
    // No targets are gathered while driving round the loop.
    detector->SetRadius(0.0f);
    if (!HasLapToDrive()) {
        return false;
    }
    // The index is public and the list can change, so it is checked before use.
    if (!HasIndex(waypointsContainer->waypoints, currentWaypointIndex)) {
        currentWaypointIndex = 0;
    }
    const VKTA_Waypoint& waypoint = *waypointsContainer->waypoints[currentWaypointIndex];
    const float distance = Distance(Object().Position(), waypoint.Object().Position());
    const auto passDistance = static_cast<float>(nextWaypointPassDistance);
    navigator->SetDestination(waypoint.Object().Position());
    if (distance != 0.0f && distance < passDistance) {
        // Moves the index on, but `waypoint` still names the old one, whose speed rules the pedals
        // for this step.
        PassWaypoint();
    }
    const float speed = Car().physicalSpeed;
    // The braking distance grows with speed: with a pass distance of 20 it is 20 at 30 km/h and 60
    // at 90.
    const bool near = distance < speed / kmhPerPassDistance * passDistance;
    // One km/h too fast already means full brake, and one too slow full throttle; exactly at the
    // target speed both are zero.
    const float excess = speed - waypoint.targetSpeed;
    SetPedals(near ? Clamp01(-excess) : 1.0f, near ? Clamp01(excess) : 0.0f, navSteer,
              slowsInBendsOnLoopFromKmh);
    return true;
}

void VKTA_AI::PassWaypoint() {
    ++totalWaypointsPassed;
    if (++currentWaypointIndex >= Count(waypointsContainer->waypoints)) {
        currentWaypointIndex = 0;
        ++lap;
    }
}

bool VKTA_AI::AimAtTarget(int detectorRadius) {
    // Set even when there is no target, because the detector is what finds the next one.
    detector->SetRadius(static_cast<float>(detectorRadius));
    if (targetChase && navigator->IsOnMesh()) {
        navigator->SetDestination(targetChase->Position());
    }
    return targetChase != nullptr;
}

bool VKTA_AI::Chase(float navSteer) {
    if (!AimAtTarget(startChaseDistance)) {
        return false;
    }
    SetPedals(1.0f, 0.0f, navSteer, slowsInBendsInPursuitFromKmh);
    return true;
}

// Inside the stopping distance the throttle falls away within a sixth of it, and the brake rises within a
// fifth.
bool VKTA_AI::Follow(float navSteer) {
    if (!AimAtTarget(startFollowDistance)) {
        return false;
    }
    // At a path length of 27 with a stopping distance of 30 the share is 0.9, which gives throttle
    // 0.4 and brake 0.5. ShapePedals then cuts that throttle to zero.
    const float shareOfDistance =
        InverseLerp(0.0f, static_cast<float>(stopFollowDistance), navigator->PathLength());
    SetPedals(shareOfDistance * 6.0f - 5.0f, 5.0f - shareOfDistance * 5.0f, navSteer,
              slowsInBendsInPursuitFromKmh);
    // Also removes the negative throttle that a short path gives; values above 1 are left for
    // ShapePedals to clamp.
    for (float* pedal : {&throttleInput, &brakeInput}) {
        *pedal = *pedal < lightestFollowingPedal ? 0.0f : *pedal;
    }
    return true;
}

// Full throttle up to nine tenths of the limit, and none at the limit.
float VKTA_AI::SpeedLimitFactor() const {
    // With a limit of 100, a speed of 95 gives 0.5.
    return limitSpeed ? 1.0f - InverseLerp(0.9f * maximumSpeed, maximumSpeed, Car().physicalSpeed) : 1.0f;
}

void VKTA_AI::SetPedals(float throttle, float brake, float navSteer, float slowInBendsFrom) {
    const float forBend = Car().physicalSpeed > slowInBendsFrom ? std::abs(navSteer) * pedalPerSteer : 0.0f;
    throttleInput = throttle * SpeedLimitFactor() - forBend;
    brakeInput = brake + forBend;
    handbrakeInput = 0.0f;
}

void VKTA_AI::Steer(float navSteer) {
    // Close to an obstacle the route is ignored. Otherwise both wishes are added and can exceed
    // full lock, so the result is clamped below. Smoothed steering needs a third of a second from
    // centre to full lock.
    const float wanted = ignoreWaypointNow ? rayInput : navSteer + rayInput;
    steerInput = smoothedSteer ? MoveToward(steerInput, wanted, steerPerSecond * Time::Delta()) : wanted;
    steerInput = Clamp(steerInput, -1.0f, 1.0f) * static_cast<float>(Car().direction);
}

// The brake held at a standstill is what engages reverse, so a car that means to stand uses the handbrake.
void VKTA_AI::ShapePedals() {
    throttleInput = Clamp01(throttleInput - throttleCutPerBrake * brakeInput);
    brakeInput = Clamp01(brakeInput);
    handbrakeInput = Clamp01(handbrakeInput);
    // Tested before the standstill case, which would otherwise turn the full brake of a stuck car
    // into the handbrake and keep it from backing out.
    if (reversingNow) {
        throttleInput = 0.0f;
        brakeInput = 1.0f;
        handbrakeInput = 0.0f;
    } else if (Car().physicalSpeed < holdsStillBelowKmh && brakeInput >= holdsStillFromBrake) {
        brakeInput = 0.0f;
        handbrakeInput = 1.0f;
    }
}

}  // namespace driftline

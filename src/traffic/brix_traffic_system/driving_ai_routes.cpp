/*
 * Chooses the next waypoint for a car that has reached its target, and sets the indicator to
 * match. WaypointRequested lets the highest relevant action pick the route: drive on, overtake or
 * give way. A successful choice ends in SetNextWaypoint, which updates indicator, target and speed
 * limit together. A car that gives way keeps its target until the way is free, and asks again on a
 * later request.
 */
#include "traffic/brix_traffic_system/driving_ai.h"
#include "traffic/brix_traffic_system/vehicles/traffic_vehicles.h"
#include "traffic/brix_traffic_system/waypoint_manager.h"

namespace driftline::BrixTrafficSystem {

namespace {

constexpr float straightBelowDegrees = 1.0f;
constexpr float turnAboveDegrees = 5.0f;
constexpr int waypointsLookedAhead = 5;

// Follows first neighbours only, so past another fork it need not match the road the car will
// take. A dead end or an unknown index leaves it at the last waypoint reached.
Vec3 PositionAhead(const WaypointManager& waypoints, const Waypoint& start, int hops) {
    const Waypoint* reached = &start;
    for (int hop = 0; hop < hops && !reached->neighbors.empty(); ++hop) {
        const Waypoint* next = waypoints.GetWaypoint(reached->neighbors.front());
        reached = next != nullptr ? next : reached;
    }
    return reached->position;
}

}  // namespace

void DrivingAI::WaypointRequested(int index, int carType) {
    const Actions& actions = driveActions.at(index);
    // The list runs highest first, so the first match outranks the other two. StopInPoint has no
    // branch below: the car keeps its target and waits.
    const auto ruling = std::ranges::find_first_of(
        actions, std::array{Action::StopInPoint, Action::Overtake, Action::GiveWay});
    if (ruling == actions.end()) {
        DriveOn(index, carType);
    } else if (*ruling == Action::Overtake) {
        TryToOvertake(index, carType);
    } else if (*ruling == Action::GiveWay) {
        GiveWayOrGo(index, carType);
    }
}

void DrivingAI::DriveOn(int index, int carType) {
    // CanContinueStraight is asked after the target has moved on. If it refuses, the GiveWay added
    // here sends the next request to GiveWayOrGo, unless StopInPoint or Overtake ranks higher.
    if (ContinueStraight(index, carType) && !waypointManager->CanContinueStraight(index, carType)) {
        NewDriveActionArrived(index, Action::GiveWay, true);
    }
}

void DrivingAI::TryToOvertake(int index, int carType) {
    const int other = waypointManager->GetOtherLaneWaypointIndex(index, carType);
    if (other != noWaypoint && IsLaneFree(index, other, trafficVehicles->GetOvertakeDistance(index))) {
        SetNextWaypoint(index, other, BlinkReasons::Overtake);
    } else {
        // Overtake stays in the list, so a later request can try the other lane again.
        ContinueStraight(index, carType);
    }
}

void DrivingAI::GiveWayOrGo(int index, int carType) {
    const WaypointManager& waypoints = *waypointManager;
    if (waypoints.IsInIntersection(index)) {
        // Not being allowed in and having no way on both come out as noWaypoint, and both leave
        // the car waiting with GiveWay in place.
        const int next = waypoints.CanEnterIntersection(index)
                             ? waypoints.GetCurrentLaneWaypointIndex(index, carType)
                             : noWaypoint;
        if (next != noWaypoint) {
            // Removed before the target changes, because a GiveWay that arrives during the change
            // would otherwise be taken away too.
            NewDriveActionArrived(index, Action::GiveWay, false);
            SetNextWaypoint(index, next, BlinkReasons::ChangeLane);
        }
        return;
    }
    const int other = waypoints.GetOtherLaneWaypointIndex(index, carType);
    const int merge = other != noWaypoint ? other : waypoints.GetCurrentLaneWaypointIndex(index, carType);
    if (merge == noWaypoint) {
        NoWaypointsAvailable(index);
    } else {
        CheckFreePath(index, merge, BlinkReasons::ChangeLane);
    }
}

bool DrivingAI::ContinueStraight(int index, int carType) {
    const int next = waypointManager->GetCurrentLaneWaypointIndex(index, carType);
    if (next == noWaypoint) {
        NoWaypointsAvailable(index);
        return false;
    }
    // BlinkReasons::Stop does not simply switch the indicator off: Blink still looks for a fork or
    // a bend.
    SetNextWaypoint(index, next, BlinkReasons::Stop);
    return true;
}

void DrivingAI::CheckFreePath(int index, int waypointIndex, BlinkReasons reason) {
    // When the lane is occupied nothing changes, so GiveWay stays and the next request checks
    // again.
    if (IsLaneFree(index, waypointIndex, trafficVehicles->GetSafeDistance(index))) {
        NewDriveActionArrived(index, Action::GiveWay, false);
        SetNextWaypoint(index, waypointIndex, reason);
    }
}

bool DrivingAI::IsLaneFree(int index, int waypointIndex, float lookDistance) const {
    const int depth = waypointManager->GetNrOfWaypointsToCheck(index, lookDistance);
    return waypointManager->AllPreviousWaypointsAreFree(index, depth, waypointIndex);
}

void DrivingAI::SetNextWaypoint(int index, int freeWaypointIndex, BlinkReasons blinkReason) {
    // Blink comes first because it needs the old target, which the next call replaces. The speed
    // is read after that, and the event goes out once both are up to date.
    Blink(blinkReason, index, waypointManager->GetTargetWaypointIndex(index), freeWaypointIndex);
    waypointManager->SetNextWaypoint(index, freeWaypointIndex);
    waypointSpeed[index] = waypointManager->GetMaxSpeed(index);
    AIEvents::TriggerChangeDestinationEvent(index);
    // Having a target again ends NoWaypoint; its removal also applies the next action in line, or
    // Forward when none is left.
    if (!driveActions[index].empty() && driveActions[index].front() == Action::NoWaypoint) {
        NewDriveActionArrived(index, Action::NoWaypoint, false);
    }
}

void DrivingAI::Blink(BlinkReasons blinkReason, int index, int oldWaypointIndex, int newWaypointindex) {
    const WaypointManager& waypoints = *waypointManager;
    // `left` is the waypoint being left behind, not a direction.
    const Waypoint* left = waypoints.GetWaypoint(oldWaypointIndex);
    const Waypoint* next = waypoints.GetWaypoint(newWaypointindex);
    if (blinkReason == BlinkReasons::NoWaypoint || left == nullptr || next == nullptr) {
        blinkTypes[index] = BlinkType::Stop;
    } else if (blinkReason == BlinkReasons::Overtake) {
        BlinkForTurn(index, trafficVehicles->GetForwardVector(index), next->position - left->position);
    } else if (blinkReason == BlinkReasons::ChangeLane || left->neighbors.size() > 1) {
        // The way in is compared with a point up to five hops past the next waypoint, so a turn
        // that starts gently still shows. Without a previous waypoint there is no way in to
        // measure, and the indicator stays as it was.
        if (!left->prev.empty()) {
            BlinkForTurn(index, left->position - waypoints.GetWaypointPosition(left->prev.front()),
                         PositionAhead(waypoints, *next, waypointsLookedAhead) - left->position);
        }
    } else if (!next->neighbors.empty()) {
        // Where the road does not fork, the indicator can only go off here, once the road runs
        // straight; a bend does not switch it on.
        const float bend =
            Angle(next->position - left->position, PositionAhead(waypoints, *next, 1) - left->position);
        if (bend < straightBelowDegrees) {
            blinkTypes[index] = BlinkType::Stop;
        }
    }
}

// A slight bend changes nothing, so that the indicator stays on through the end of a turn.
void DrivingAI::BlinkForTurn(int index, Vec3 from, Vec3 to) {
    const float turn = SignedAngle(from, to, Vec3::up);
    // A turn of -30 degrees gives BlinkLeft, 0.5 gives Stop, and 3 keeps whatever was showing.
    if (std::abs(turn) < straightBelowDegrees) {
        blinkTypes[index] = BlinkType::Stop;
    } else if (std::abs(turn) > turnAboveDegrees) {
        blinkTypes[index] = turn > 0.0f ? BlinkType::BlinkRight : BlinkType::BlinkLeft;
    }
}

}  // namespace driftline::BrixTrafficSystem

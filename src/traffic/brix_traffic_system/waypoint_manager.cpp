/*
 * Answers questions about cars by looking up the waypoint each one is heading for, and raises
 * WaypointEvents when a car has to stop or give way. Stop events have two sources:
 * SetNextWaypoint, when a car takes a target that is already closed, and TrafficLightChanged, when
 * the flag flips under cars already on their way to it. Questions of order along a lane follow
 * first successors forward; questions of free space follow `prev` links backward.
 */
#include "traffic/brix_traffic_system/waypoint_manager.h"

#include "traffic/brix_traffic_system/events.h"

namespace driftline::BrixTrafficSystem {

namespace {

// Metres assumed between waypoints where the graph gives no usable gap.
constexpr float usualSpacing = 4.0f;
// Limits the walk along a lane, so that a loop in the graph cannot keep it going, and doubles as
// the answer for "not met within that many steps".
constexpr int outOfReach = 10;

}  // namespace

void WaypointManager::Initialize(const std::vector<WaypointPtr>& waypoints, int nrOfVehicles, bool debug,
                                 bool debugDisabled) {
    WaypointEvents::onTrafficLightChanged.Subscribe(*this, &WaypointManager::TrafficLightChanged);
    WaypointManagerBase::Initialize({waypoints.begin(), waypoints.end()}, nrOfVehicles, debug, debugDisabled);
}

float WaypointManager::GetMaxSpeed(int vehicleIndex) const {
    const Waypoint* waypoint = TargetOf(vehicleIndex);
    return waypoint != nullptr ? static_cast<float>(waypoint->maxSpeed) : 0.0f;
}

bool WaypointManager::IsSameTarget(int vehicleIndex1, int VehicleIndex2) const {
    // Two cars without a target both yield null, and must not count as sharing one.
    return TargetOf(vehicleIndex1) != nullptr && TargetOf(vehicleIndex1) == TargetOf(VehicleIndex2);
}

bool WaypointManager::IsInIntersection(int vehicleIndex) const {
    const Waypoint* waypoint = TargetOf(vehicleIndex);
    return waypoint != nullptr && waypoint->IsInIntersection();
}

bool WaypointManager::CanEnterIntersection(int vehicleIndex) const {
    const Waypoint* waypoint = TargetOf(vehicleIndex);
    return waypoint != nullptr && waypoint->CanChange();
}

bool WaypointManager::CanContinueStraight(int vehicleIndex, int carType) const {
    const Waypoint* waypoint = TargetOf(vehicleIndex);
    return waypoint != nullptr &&
           std::ranges::any_of(GetAllWaypoints(waypoint->neighbors),
                               [=](const auto* next) { return next->Allows(carType); });
}

int WaypointManager::GetNrOfWaypointsToCheck(int vehicleIndex, float lookDistance) const {
    const int next = FirstSuccessor(GetTargetWaypointIndex(vehicleIndex));
    // With a gap of 4 m, looking 10 m ahead gives ceil(2.5) = 3 waypoints. A missing successor or
    // a gap no longer than shortestDirection falls back on usualSpacing, which keeps the divisor
    // away from zero.
    const float gap = next != noWaypoint
                          ? Distance(GetTargetWaypointPosition(vehicleIndex), GetWaypointPosition(next))
                          : 0.0f;
    return static_cast<int>(std::ceil(lookDistance / (gap > shortestDirection ? gap : usualSpacing)));
}

bool WaypointManager::AllPreviousWaypointsAreFree(int vehicleIndex, int freeWaypointsNeeded,
                                                  int waypointToCheck) const {
    // A depth of 1 checks only the waypoint itself, 2 also those directly before it, and so on.
    return IsTargetFree(GetWaypoint(waypointToCheck), freeWaypointsNeeded, TargetOf(vehicleIndex));
}

int WaypointManager::IsInFront(int vehicleIndex1, int vehicleIndex2) const {
    const int first = GetTargetWaypointIndex(vehicleIndex1);
    const int second = GetTargetWaypointIndex(vehicleIndex2);
    const std::optional<int> toSecond = HopsBetween(first, second);
    const std::optional<int> toFirst = HopsBetween(second, first);
    // A lane that ends before the other target is met, in either direction, leaves the order
    // undecided.
    if (!toSecond || !toFirst || (toSecond == outOfReach && toFirst == outOfReach)) {
        return 0;
    }
    // Fewer hops mean the other car is ahead. On a long lane 5-6-7-8-..., targets 5 and 8 give
    // toSecond 2 and toFirst 10, so car 2 leads. Equal counts, as on a small loop, give 1.
    return toFirst > toSecond ? 2 : 1;
}

void WaypointManager::SetNextWaypoint(int vehicleIndex, int waypointIndex) {
    // Passes the old target before the new flags are read, so the events below always concern the
    // new one.
    SetTargetWaypoint(vehicleIndex, waypointIndex);
    const Waypoint* waypoint = TargetOf(vehicleIndex);
    if (waypoint != nullptr && waypoint->stop) {
        WaypointEvents::TriggerStopStateChangedEvent(vehicleIndex, true);
    }
    if (waypoint != nullptr && waypoint->giveWay) {
        WaypointEvents::TriggerGiveWayStateChangedEvent(vehicleIndex, true);
    }
}

void WaypointManager::TrafficLightChanged(int waypointIndex, bool newValue) const {
    Waypoint* waypoint = GetWaypoint(waypointIndex);
    // The flag is stored even when no car is near; a repeated value ends here, so cars are not
    // told twice.
    if (waypoint == nullptr || std::exchange(waypoint->stop, newValue) == newValue) {
        return;
    }
    for (int vehicleIndex = 0; vehicleIndex < Count(target); ++vehicleIndex) {
        if (target[vehicleIndex] == waypointIndex) {
            WaypointEvents::TriggerStopStateChangedEvent(vehicleIndex, newValue);
        }
    }
}

// `initialWaypoint` is the asking car's own target, so any other that is a target is another car's.
bool WaypointManager::IsTargetFree(const Waypoint* waypoint, int level,
                                   const Waypoint* initialWaypoint) const {
    // Each step back lowers the level, which ends the recursion even where `prev` links form a
    // loop. Reaching the asking car's own target ends a branch too: what is behind that car does
    // not matter.
    if (level <= 0 || waypoint == nullptr || waypoint == initialWaypoint) {
        return true;
    }
    return !IsThisWaypointATarget(waypoint->listIndex) &&
           std::ranges::all_of(waypoint->prev, [&](int before) {
               return IsTargetFree(GetWaypoint(before), level - 1, initialWaypoint);
           });
}

std::optional<int> WaypointManager::HopsBetween(int from, int to) const {
    // Counts the waypoints in between, so a direct successor gives 0. The start is not compared,
    // so equal indices are met only after a full loop.
    for (int hops = 0; hops < outOfReach; ++hops) {
        from = FirstSuccessor(from);
        if (from == noWaypoint) {
            return std::nullopt;
        }
        if (from == to) {
            return hops;
        }
    }
    return outOfReach;
}

}  // namespace driftline::BrixTrafficSystem

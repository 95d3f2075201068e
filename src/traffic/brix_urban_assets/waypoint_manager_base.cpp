/*
 * Holds one waypoint index per agent in `target` and resolves everything else from it. An index
 * outside the graph, noWaypoint included, resolves to null, and the queries turn that into a
 * neutral answer. The methods that choose a way on only return an index; the agent moves on when
 * SetTargetWaypoint or SetNextWaypoint is called with it. Initialize has to come first, as it
 * sizes `target`.
 */
#include "traffic/brix_urban_assets/waypoint_manager_base.h"

#include "engine/core/random.h"

namespace driftline::BrixUrbanAssets {

void WaypointManagerBase::Initialize(std::vector<WaypointBasePtr> waypoints, int nrOfAgents, bool debug,
                                     bool debugDisabled) {
    allWaypoints = std::move(waypoints);
    debugWaypoints = debug;
    debugDisabledWaypoints = debugDisabled;
    // Also fixes which agent indices are valid: setting a target for one beyond this range throws.
    target.assign(nrOfAgents, noWaypoint);
    disabledWaypoints.clear();
}

WaypointBase* WaypointManagerBase::GetWaypoint(int index) const {
    return HasIndex(allWaypoints, index) ? allWaypoints[index].get() : nullptr;
}

std::vector<WaypointBase*> WaypointManagerBase::GetAllWaypoints(const std::vector<int>& indexes) const {
    std::vector<WaypointBase*> waypoints;
    // Unknown indices are left out, so the result can be shorter than the input but holds no
    // nulls.
    for (const int index : indexes) {
        if (WaypointBase* waypoint = GetWaypoint(index)) {
            waypoints.push_back(waypoint);
        }
    }
    return waypoints;
}

Vec3 WaypointManagerBase::GetWaypointPosition(int waypointIndex) const {
    const WaypointBase* waypoint = GetWaypoint(waypointIndex);
    return waypoint != nullptr ? waypoint->position : Vec3::zero;
}

Quat WaypointManagerBase::GetOrientation(int waypointIndex) const {
    const int next = FirstSuccessor(waypointIndex);
    // The end of a lane has nothing to look toward.
    return next == noWaypoint ? Quat::identity
                              : Quat::Look(GetWaypointPosition(next) - GetWaypointPosition(waypointIndex));
}

void WaypointManagerBase::SetTargetWaypoint(int agentIndex, int waypointIndex) {
    // Has to come before the new index is stored, or the new waypoint would be told it was passed
    // instead of the old one.
    MarkWaypointAsPassed(agentIndex);
    SetTargetWaypointIndex(agentIndex, waypointIndex);
}

void WaypointManagerBase::MarkWaypointAsPassed(int agentIndex) const {
    if (WaypointBase* waypoint = GetTargetWaypointOfAgent(agentIndex)) {
        waypoint->Passed(agentIndex);
    }
}

bool WaypointManagerBase::IsDisabled(int waypointIndex) const {
    const WaypointBase* waypoint = GetWaypoint(waypointIndex);
    return waypoint != nullptr && waypoint->temporaryDisabled;
}

// The waypoint must not be null. Disabling it twice lists it twice, which only makes
// EnableAllWaypoints reset its flag twice.
void WaypointManagerBase::AddDisabledWaypoints(const WaypointBasePtr& waypoint) {
    disabledWaypoints.push_back(waypoint);
    waypoint->temporaryDisabled = true;
}

void WaypointManagerBase::EnableAllWaypoints() {
    // Reopens only what is on the list; a flag set by other means stays.
    for (const WaypointBasePtr& waypoint : disabledWaypoints) {
        waypoint->temporaryDisabled = false;
    }
    disabledWaypoints.clear();
}

int WaypointManagerBase::GetCurrentLaneWaypointIndex(int agentIndex, int agentType) const {
    const WaypointBase* from = GetTargetWaypointOfAgent(agentIndex);
    if (from == nullptr) {
        return noWaypoint;
    }
    // Tries four groups in turn: neighbours for the type, other lanes for the type, then both
    // again for any type. A suitable other lane thus comes before an unsuitable way straight on.
    // Disabled waypoints are left out of all four, so the answer may be noWaypoint.
    for (const bool anyType : {false, true}) {
        const auto suits = [=](const WaypointBase& waypoint) {
            return !waypoint.temporaryDisabled && (anyType || waypoint.Allows(agentType));
        };
        for (const std::vector<int>* lane : {&from->neighbors, &from->otherLanes}) {
            if (const int picked = PickAmong(*lane, suits); picked != noWaypoint) {
                return picked;
            }
        }
    }
    return noWaypoint;
}

int WaypointManagerBase::GetOtherLaneWaypointIndex(int agentIndex, int agentType) const {
    const WaypointBase* from = GetTargetWaypointOfAgent(agentIndex);
    if (from == nullptr || from->otherLanes.empty()) {
        return noWaypoint;
    }
    const int picked =
        PickAmong(from->otherLanes, [=](const WaypointBase& waypoint) { return waypoint.Allows(agentType); });
    // With no lane for the type, any of them will do; the check above ensures there is one to
    // pick.
    return picked != noWaypoint ? picked : Random().Pick(from->otherLanes);
}

int WaypointManagerBase::FirstSuccessor(int waypointIndex) const {
    const WaypointBase* waypoint = GetWaypoint(waypointIndex);
    // At a fork only the first branch counts, for orientation as well as for whatever walks the
    // lane through this method.
    return waypoint != nullptr && !waypoint->neighbors.empty() ? waypoint->neighbors.front() : noWaypoint;
}

int WaypointManagerBase::PickAmong(const std::vector<int>& candidates,
                                   const std::function<bool(const WaypointBase&)>& suits) const {
    std::vector<WaypointBase*> suitable = GetAllWaypoints(candidates);
    std::erase_if(suitable, [&](const WaypointBase* waypoint) { return !suits(*waypoint); });
    // Returns the waypoint's own `listIndex`, which therefore has to match its place in
    // `allWaypoints`.
    return suitable.empty() ? noWaypoint : Random().Pick(suitable)->listIndex;
}

}  // namespace driftline::BrixUrbanAssets

#pragma once

#include "engine/scene/component.h"
#include "traffic/brix_urban_assets/waypoint_base.h"

namespace driftline::BrixUrbanAssets {

/// Knows which waypoint each agent is heading for, and where it may go from there. Asked about an agent
/// without a target it answers null, noWaypoint, zero or the identity.
class WaypointManagerBase : public Component {
public:
    bool debugWaypoints = false;
    std::vector<WaypointBasePtr> allWaypoints;
    std::vector<WaypointBasePtr> disabledWaypoints;
    std::vector<int> target;  ///< By agent.
    bool debugDisabledWaypoints = false;

    void Initialize(std::vector<WaypointBasePtr> waypoints, int nrOfAgents, bool debug, bool debugDisabled);

    WaypointBase* GetWaypoint(int index) const;
    std::vector<WaypointBase*> GetAllWaypoints(const std::vector<int>& indexes) const;
    Vec3 GetWaypointPosition(int waypointIndex) const;
    /// Looks toward its first successor.
    Quat GetOrientation(int waypointIndex) const;

    int GetTargetWaypointIndex(int agentIndex) const {
        return HasIndex(target, agentIndex) ? target[agentIndex] : noWaypoint;
    }
    WaypointBase* GetTargetWaypointOfAgent(int agentIndex) const {
        return GetWaypoint(GetTargetWaypointIndex(agentIndex));
    }
    Vec3 GetTargetWaypointPosition(int vehicleIndex) const {
        return GetWaypointPosition(GetTargetWaypointIndex(vehicleIndex));
    }
    Quat GetTargetWaypointRotation(int agentIndex) const {
        return GetOrientation(GetTargetWaypointIndex(agentIndex));
    }
    bool IsThisWaypointATarget(int waypointIndex) const {
        return std::ranges::count(target, waypointIndex) > 0;
    }

    void SetTargetWaypointIndex(int agentIndex, int waypointIndex) { target.at(agentIndex) = waypointIndex; }
    void RemoveTargetWaypoint(int agentIndex) { SetTargetWaypointIndex(agentIndex, noWaypoint); }
    /// These two pass the current target first.
    void SetTargetWaypoint(int agentIndex, int waypointIndex);
    virtual void SetNextWaypoint(int agentIndex, int waypointIndex) {
        SetTargetWaypoint(agentIndex, waypointIndex);
    }
    void MarkWaypointAsPassed(int agentIndex) const;

    bool IsDisabled(int waypointIndex) const;
    void AddDisabledWaypoints(const WaypointBasePtr& waypoint);
    void EnableAllWaypoints();

    /// An open way on, at random: in this lane before another, and one meant for the type before one that is
    /// not.
    int GetCurrentLaneWaypointIndex(int agentIndex, int agentType) const;
    /// A parallel lane at random, open or not, and meant for the type if there is such a one.
    int GetOtherLaneWaypointIndex(int agentIndex, int agentType) const;

protected:
    /// noWaypoint when there is none.
    int FirstSuccessor(int waypointIndex) const;

private:
    int PickAmong(const std::vector<int>& candidates,
                  const std::function<bool(const WaypointBase&)>& suits) const;
};

}  // namespace driftline::BrixUrbanAssets

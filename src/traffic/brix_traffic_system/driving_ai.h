#pragma once

#include "engine/scene/component.h"
#include "traffic/brix_traffic_system/events.h"

namespace driftline::BrixTrafficSystem {

class TrafficVehicles;
class VehiclePositioningSystem;
class WaypointManager;

/// Decides what each pooled car does. Everything that asks something of a car adds an action to its list; the
/// highest one wins, and is announced through AIEvents. The per-car lists are indexed like the pool.
/// driving_ai.cpp weighs the actions, and driving_ai_routes.cpp picks waypoints and sets the indicators.
class DrivingAI : public Component {
public:
    using Action = SpecialDriveActionTypes;
    using Actions = std::vector<Action>;

    Ref<WaypointManager> waypointManager;
    Ref<TrafficVehicles> trafficVehicles;
    Ref<VehiclePositioningSystem> vehiclePositioningSystem;
    std::vector<Actions> driveActions;  ///< Highest first.
    std::vector<BlinkType> blinkTypes;
    std::vector<int> vehicleToFollow;
    std::vector<float> waypointSpeed;  ///< km/h, as is the next.
    std::vector<float> maxVehicleSpeed;
    bool actionsDebug = false;
    bool speedDebug = false;
    bool aiDebug = false;
    Actions currentActiveAction;

    // A car keeps only the highest action of each of these.
    const Actions movingActions = {Action::AvoidForward,   Action::AvoidReverse, Action::Reverse,
                                   Action::StopInDistance, Action::TempStop,     Action::Follow,
                                   Action::Overtake};
    const Actions waypointActions = {Action::StopInPoint, Action::GiveWay};
    const Actions collisionActions = {Action::StopNow, Action::Follow, Action::Overtake};

    DrivingAI& Initialize(int nrOfVehicles, WaypointManager& waypoints, TrafficVehicles& vehicles,
                          VehiclePositioningSystem& positioning, bool debugActions, bool debugSpeed,
                          bool debugAI);

    /// The car has been placed in the world and given its first target.
    void VehicleActivated(int index);
    /// The car has reached its target. It keeps that target for as long as it has to wait there.
    void WaypointRequested(int index, int carType);
    void NewDriveActionArrived(int index, Action newAction, bool active);
    void Overtake(int index) { NewDriveActionArrived(index, Action::Overtake, true); }
    void ReverseDone(int index) { NewDriveActionArrived(index, Action::Reverse, false); }
    void TempStopDone(int index) { NewDriveActionArrived(index, Action::TempStop, false); }
    void NoWaypointsAvailable(int index) { NewDriveActionArrived(index, Action::NoWaypoint, true); }
    /// Announces the car's highest action again.
    void applyCurrentActiveAction(int index);

    BlinkType GetBlinkType(int index) const { return blinkTypes.at(index); }
    float GetMaxSpeedMS(int index) const { return ComputeMaxPossibleSpeed(index) / kmhPerMetrePerSecond; }
    void setVehMaxSpeed(int vehIdx, float newSpeed) { maxVehicleSpeed.at(vehIdx) = newSpeed; }
    const std::vector<int>& GetVehToFollow() const { return vehicleToFollow; }
    const std::vector<Actions>& GetDriveActionsArray() const { return driveActions; }

private:
    void ApplyAction(int index);
    void Announce(int index);
    bool IsFollowing(int index) const;
    static float GetActionValue(Action action);
    float GetStopDistance(int index) const;
    float ComputeMaxPossibleSpeed(int index) const;

    void ReactToSighting(const Sighting& sighting);
    Action GetTriggerAction(int index, int collidingVehicleIndex, bool reverse);
    void ReactToCrash(int myIndex, int otherIndex, bool addAction);
    bool IsRollingBack(int index) const;
    bool SteerTheSameWay(int index, int otherIndex) const;
    bool FaceTheSameWay(int index, int otherIndex) const;

    void DriveOn(int index, int carType);
    void TryToOvertake(int index, int carType);
    void GiveWayOrGo(int index, int carType);
    bool ContinueStraight(int index, int carType);
    void CheckFreePath(int index, int waypointIndex, BlinkReasons reason);
    bool IsLaneFree(int index, int waypointIndex, float lookDistance) const;
    void SetNextWaypoint(int index, int freeWaypointIndex, BlinkReasons blinkReason);
    void Blink(BlinkReasons blinkReason, int index, int oldWaypointIndex, int newWaypointindex);
    void BlinkForTurn(int index, Vec3 from, Vec3 to);
};

}  // namespace driftline::BrixTrafficSystem

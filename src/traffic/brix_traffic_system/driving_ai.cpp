/*
 * Weighs what is asked of a car and settles on one action for it. Sightings, crashes, stop lines
 * and give-way lines arrive as events, become actions where needed, and pass through
 * NewDriveActionArrived, which keeps the car's list sorted and pruned. ApplyAction then compares
 * the head of the list with the active action, and Announce passes a change on through AIEvents.
 * Initialize has to run first, since it sizes the per-car lists and subscribes to the events;
 * VehicleActivated resets one car's entries.
 */
#include "traffic/brix_traffic_system/driving_ai.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "traffic/brix_traffic_system/vehicle_positioning_system.h"
#include "traffic/brix_traffic_system/vehicles/traffic_vehicles.h"
#include "traffic/brix_traffic_system/waypoint_manager.h"

namespace driftline::BrixTrafficSystem {

namespace {

using Action = DrivingAI::Action;
using Actions = DrivingAI::Actions;

constexpr float gapKeptAhead = 1.5f;
// Squared, to compare with LengthSquared: both cars must be faster than about 2.24 before one
// follows the other.
constexpr float followsFromSpeedSquared = 5.0f;

bool Holds(const Actions& actions, Action action) {
    return std::ranges::count(actions, action) > 0;
}

// StopNow and TempStop are left out, so a car in either is not announced as stopping, and
// GetTriggerAction does not treat it as a stopping one.
bool IsStopping(Action action) {
    return action == Action::StopInDistance || action == Action::StopInPoint || action == Action::GiveWay;
}

/// When the action at `position` is of the category, no lower one of that category stays.
void DropOutranked(Actions& actions, std::size_t position, const Actions& category) {
    const Action winner = actions[position];
    if (Holds(category, winner)) {
        // The list runs highest first, so what goes lies after `position` and the caller's loop
        // stays valid. With ranks 9, 7 and 4, where 9 and 4 share a category, position 0 drops the
        // 4 and leaves the 7.
        std::erase_if(actions, [&](Action action) { return action < winner && Holds(category, action); });
    }
}

}  // namespace

DrivingAI& DrivingAI::Initialize(int nrOfVehicles, WaypointManager& waypoints, TrafficVehicles& vehicles,
                                 VehiclePositioningSystem& positioning, bool debugActions, bool debugSpeed,
                                 bool debugAI) {
    waypointManager = waypoints;
    trafficVehicles = vehicles;
    vehiclePositioningSystem = positioning;
    actionsDebug = debugActions;
    speedDebug = debugSpeed;
    aiDebug = debugAI;

    // The lists share one length, so a checked `at` on one of them covers plain indexing into the
    // others.
    driveActions.assign(nrOfVehicles, {});
    blinkTypes.assign(nrOfVehicles, BlinkType::Stop);
    vehicleToFollow.assign(nrOfVehicles, noVehicle);
    waypointSpeed.assign(nrOfVehicles, 0.0f);
    maxVehicleSpeed.assign(nrOfVehicles, 0.0f);
    currentActiveAction.assign(nrOfVehicles, Action::Forward);

    // Binds the action into a handler, so that the event's bool decides whether it is added or
    // taken away.
    const auto asks = [this](Action action) {
        return [this, action](int index, bool active) { NewDriveActionArrived(index, action, active); };
    };
    VehicleEvents::onNewObjectInTrigger.Subscribe(*this, &DrivingAI::ReactToSighting);
    VehicleEvents::onVehicleCrash.Subscribe(*this, &DrivingAI::ReactToCrash);
    WaypointEvents::onStopStateChanged.Subscribe(*this, asks(Action::StopInPoint));
    WaypointEvents::onGiveWayStateChanged.Subscribe(*this, asks(Action::GiveWay));
    return *this;
}

// Wipes what the pool slot kept from its last use. The event goes out last, so a listener that
// asks for the car's speed or indicator gets the new values.
void DrivingAI::VehicleActivated(int index) {
    driveActions.at(index).clear();
    waypointSpeed[index] = waypointManager->GetMaxSpeed(index);
    vehicleToFollow[index] = noVehicle;
    maxVehicleSpeed[index] = static_cast<float>(trafficVehicles->GetMaxSpeed(index));
    currentActiveAction[index] = Action::Forward;
    blinkTypes[index] = BlinkType::Stop;
    AIEvents::TriggetChangeDrivingStateEvent(index, Action::Forward, 0.0f);
}

// Adds or removes one action, prunes the list and applies the result. Continue is a command and is
// not stored: whatever `active` says, it strips the moving actions and leaves StopInPoint, GiveWay
// and StopNow in place.
void DrivingAI::NewDriveActionArrived(int index, Action newAction, bool active) {
    Actions& actions = driveActions.at(index);
    if (newAction == Action::Continue) {
        std::erase_if(actions, [this](Action action) { return Holds(movingActions, action); });
    } else if (!active) {
        std::erase(actions, newAction);
    } else if (!Holds(actions, newAction)) {
        // In descending order upper_bound finds the first lower entry, so a 7 goes between 9 and
        // 4. The check above has ruled out duplicates.
        actions.insert(std::ranges::upper_bound(actions, newAction, std::greater{}), newAction);
    }
    for (std::size_t position = 0; position < actions.size(); ++position) {
        // Follow and Overtake belong to two categories, so a higher entry from either one removes
        // them.
        for (const Actions* category : {&movingActions, &waypointActions, &collisionActions}) {
            DropOutranked(actions, position, *category);
        }
    }
    ApplyAction(index);
}

// Raises only the driving-state event, so other cars are not told and no destination change is
// raised. An empty list raises nothing and leaves the active action as it was.
void DrivingAI::applyCurrentActiveAction(int index) {
    if (!HasIndex(driveActions, index)) {
        Log::Error("index={}", index);
    } else if (!driveActions[index].empty()) {
        const Action action = driveActions[index].front();
        currentActiveAction[index] = action;
        AIEvents::TriggetChangeDrivingStateEvent(index, action, GetActionValue(action));
    }
}

void DrivingAI::ApplyAction(int index) {
    const Actions& actions = driveActions[index];
    const Action top = actions.empty() ? Action::Forward : actions.front();
    // An action that is already active gets no second driving-state event, only a destination
    // refresh. An empty list does not leave here: it announces Forward again.
    if (!actions.empty() && top == currentActiveAction[index]) {
        AIEvents::TriggerChangeDestinationEvent(index);
        return;
    }
    // Its leader will stop at that line, and it stops behind the leader.
    const bool followsIntoTheStop = IsFollowing(index) && Holds(waypointActions, top) &&
                                    waypointManager->IsSameTarget(index, vehicleToFollow[index]);
    // When the change is held back, the active action stays Follow or Overtake although the list
    // begins with the waypoint action, so the leader's speed still caps this car's.
    if (!followsIntoTheStop) {
        currentActiveAction[index] = top;
        Announce(index);
    }
}

void DrivingAI::Announce(int index) {
    AIEvents::TriggerChangeDestinationEvent(index);
    const Action starting = currentActiveAction[index];
    // Other cars hear a coarser version: AvoidReverse goes out as Reverse, and StopInPoint and
    // GiveWay as StopInDistance. The remaining actions are not passed on to them.
    if (starting == Action::AvoidReverse || starting == Action::Reverse) {
        AIEvents::TriggerVehicleChangedStateEvent(index, trafficVehicles->GetCollider(index),
                                                  Action::Reverse);
    } else if (IsStopping(starting)) {
        AIEvents::TriggerVehicleChangedStateEvent(index, trafficVehicles->GetCollider(index),
                                                  Action::StopInDistance);
    }
    // The other cars' answers may have changed it meanwhile.
    const Action action = currentActiveAction[index];
    AIEvents::TriggetChangeDrivingStateEvent(
        index, action, IsFollowing(index) ? GetStopDistance(index) : GetActionValue(action));
}

bool DrivingAI::IsFollowing(int index) const {
    // vehicleToFollow keeps the last leader after following has ended, so the active action has to
    // be checked as well.
    const Action action = currentActiveAction.at(index);
    return (action == Action::Follow || action == Action::Overtake) && vehicleToFollow[index] != noVehicle;
}

float DrivingAI::GetActionValue(Action action) {
    switch (action) {
        case Action::Forward: return 0.0f;
        case Action::Follow: return 1.0f;
        case Action::StopInDistance: return 2.5f;
        case Action::Reverse:
        case Action::AvoidReverse: return 2.0f;
        case Action::TempStop: return 5.0f;
        // Drawn anew on each call, so asking twice can give two different values.
        case Action::StopNow: return static_cast<float>(Random().Range(3, 5));
        default: return infinity;
    }
}

float DrivingAI::GetStopDistance(int index) const {
    const float apart = Distance(vehiclePositioningSystem->GetPosition(index),
                                 vehiclePositioningSystem->GetPosition(vehicleToFollow[index]));
    // With 12 between the positions and a length of 4.5, 6 remain. The result turns negative once
    // the cars are closer than length plus gap.
    return apart - trafficVehicles->GetVehicleLength(index) - gapKeptAhead;
}

float DrivingAI::ComputeMaxPossibleSpeed(int index) const {
    // Infinity drops out of the minimum when there is no leader. Behind a leader at 40, a car
    // capped at 90 on a stretch of 50 gets 40; without the leader it gets 50.
    const float leader =
        IsFollowing(index) ? trafficVehicles->GetCurrentSpeed(vehicleToFollow[index]) : infinity;
    return std::min({leader, maxVehicleSpeed[index], waypointSpeed[index]});
}

void DrivingAI::ReactToSighting(const Sighting& sighting) {
    const int index = sighting.vehicleIndex;
    if (!sighting.isInTrigger) {
        NewDriveActionArrived(index, Action::Continue, false);
    } else if (sighting.vehicleHit) {
        // GetTriggerAction is skipped when the cars see each other, which also leaves
        // vehicleToFollow untouched, as that call may write it.
        const Action action = sighting.theySeeEachOther
                                  ? Action::StopNow
                                  : GetTriggerAction(index, sighting.collidingVehicleIndex, sighting.reverse);
        NewDriveActionArrived(index, action, true);
    } else if (sighting.environmentInteraction) {
        NewDriveActionArrived(index, sighting.environmentInteraction(), true);
    }
}

// The order of the tests matters. Past the AvoidForward test, orientation or heading is known to
// agree; past the TempStop test, the two cars face the same way, which following requires.
Action DrivingAI::GetTriggerAction(int index, int collidingVehicleIndex, bool reverse) {
    if (reverse) {
        return Action::Reverse;
    }
    const bool sameOrientation = SteerTheSameWay(index, collidingVehicleIndex);
    if (IsStopping(trafficVehicles->GetCurrentAction(collidingVehicleIndex))) {
        return sameOrientation ? Action::StopInDistance : Action::Forward;
    }
    const bool sameHeading = FaceTheSameWay(index, collidingVehicleIndex);
    if (!sameOrientation && !sameHeading) {
        return Action::AvoidForward;
    }
    if (IsRollingBack(index)) {
        return Action::Reverse;
    }
    if (!sameHeading) {
        return Action::TempStop;
    }
    const auto isUnderWay = [this](int car) {
        return trafficVehicles->GetVelocity(car).LengthSquared() > followsFromSpeedSquared;
    };
    if (isUnderWay(index) && isUnderWay(collidingVehicleIndex)) {
        // Stored before Follow is returned, because the leader is looked up as soon as the action
        // is applied.
        vehicleToFollow.at(index) = collidingVehicleIndex;
        return Action::Follow;
    }
    return Action::StopInDistance;
}

// A false `addAction` takes StopNow away again, but not a Reverse added here. When both cars steer
// the same way and IsInFront gives 1, this car gets no new action.
void DrivingAI::ReactToCrash(int myIndex, int otherIndex, bool addAction) {
    if (!addAction || IsRollingBack(myIndex)) {
        NewDriveActionArrived(myIndex, Action::StopNow, addAction);
    } else if (!SteerTheSameWay(myIndex, otherIndex)) {
        NewDriveActionArrived(myIndex, Action::Reverse, true);
    } else if (vehiclePositioningSystem->IsInFront(myIndex, otherIndex) != 1) {
        NewDriveActionArrived(myIndex,
                              FaceTheSameWay(myIndex, otherIndex) ? Action::StopNow : Action::Reverse, true);
    }
}

bool DrivingAI::IsRollingBack(int index) const {
    return !VehiclePositioningSystem::IsGoingForward(trafficVehicles->GetVelocity(index),
                                                     trafficVehicles->GetHeading(index));
}

bool DrivingAI::SteerTheSameWay(int index, int otherIndex) const {
    return VehiclePositioningSystem::IsSameOrientation(trafficVehicles->GetHeading(index),
                                                       trafficVehicles->GetHeading(otherIndex));
}

bool DrivingAI::FaceTheSameWay(int index, int otherIndex) const {
    return VehiclePositioningSystem::IsSameHeading(trafficVehicles->GetForwardVector(otherIndex),
                                                   trafficVehicles->GetForwardVector(index));
}

}  // namespace driftline::BrixTrafficSystem

#pragma once

#include "engine/core/event.h"
#include "traffic/brix_traffic_system/types.h"

namespace driftline {
class Collider;
}

// The hubs through which the package's parts talk. A car is known by its index in the pool.
namespace driftline::BrixTrafficSystem {

class GenericIntersection;
using IntersectionList = std::vector<std::shared_ptr<GenericIntersection>>;

struct AIEvents {
    static inline Event<int, SpecialDriveActionTypes, float> onChangeDrivingState;
    static inline Event<int> onChangeDestination;
    /// A car tells those that have its collider in front of them what it is about to do.
    static inline Event<int, Collider*, SpecialDriveActionTypes> onVehicleChangedState;

    static void TriggetChangeDrivingStateEvent(int vehicleIndex, SpecialDriveActionTypes action,
                                               float actionValue) {
        onChangeDrivingState.Raise(vehicleIndex, action, actionValue);
    }

    static void TriggerChangeDestinationEvent(int vehicleIndex) { onChangeDestination.Raise(vehicleIndex); }

    static void TriggerVehicleChangedStateEvent(int vehicleIndex, Collider* collider,
                                                SpecialDriveActionTypes action) {
        onVehicleChangedState.Raise(vehicleIndex, collider, action);
    }
};

/// What a car has in its front trigger.
struct Sighting {
    bool isInTrigger = true;  ///< False when the way has cleared.
    int vehicleIndex = noVehicle;
    bool vehicleHit = false;
    int collidingVehicleIndex = noVehicle;
    bool reverse = false;  ///< The other car is backing toward this one.
    bool theySeeEachOther = false;
    EnvironmentInteraction environmentInteraction{};
};

struct VehicleEvents {
    static inline Event<const Sighting&> onNewObjectInTrigger;
    static inline Event<int, int, bool> onVehicleCrash;

    static void TriggeerNewObjectInTriggerEvent(const Sighting& sighting) {
        onNewObjectInTrigger.Raise(sighting);
    }

    static void TriggerVehicleCrashEvent(int vehicle1Index, int vehicle2Index, bool addAction) {
        onVehicleCrash.Raise(vehicle1Index, vehicle2Index, addAction);
    }
};

struct WaypointEvents {
    static inline Event<int, bool> onTrafficLightChanged;
    static inline Event<int, bool> onStopStateChanged;
    static inline Event<int, bool> onGiveWayStateChanged;

    static void TriggerTrafficLightChangedEvent(int waypointIndex, bool newValue) {
        onTrafficLightChanged.Raise(waypointIndex, newValue);
    }
    static void TriggerStopStateChangedEvent(int index, bool stopState) {
        onStopStateChanged.Raise(index, stopState);
    }
    static void TriggerGiveWayStateChangedEvent(int index, bool giveWayState) {
        onGiveWayStateChanged.Raise(index, giveWayState);
    }
};

struct DensityEvents {
    static inline Event<int> onVehicleAdded;

    static void TriggerVehicleAddedEvent(int vehicleIndex) { onVehicleAdded.Raise(vehicleIndex); }
};

struct IntersectionEvents {
    static inline Event<const IntersectionList&> onActiveIntersectionsChanged;

    static void TriggetActiveIntersectionsChangedEvent(const IntersectionList& activeIntersections) {
        onActiveIntersectionsChanged.Raise(activeIntersections);
    }
};

}  // namespace driftline::BrixTrafficSystem

#pragma once

#include <functional>

namespace driftline::BrixTrafficSystem {

inline constexpr int noVehicle = -1;

enum class VehicleTypes { Car = 0 };

/// The value is the priority: the higher one wins.
enum class SpecialDriveActionTypes {
    Forward = 0,
    Continue = 10,  ///< Never kept: it says that the obstacle is gone.
    Follow = 12,
    Overtake = 13,
    GiveWay = 15,
    StopInPoint = 20,
    AvoidForward = 30,
    TempStop = 60,
    StopInDistance = 70,
    Reverse = 80,
    StopNow = 90,
    AvoidReverse = 100,
    NoWaypoint = 1000,
    Destroyed = 10000,  ///< Only announced to other cars.
};

enum class BlinkReasons { Stop = 0, Overtake = 1, ChangeLane = 2, NoWaypoint = 3 };
enum class BlinkType { Stop = 0, BlinkLeft = 1, BlinkRight = 2 };

/// How a car answers something in its way that is not traffic.
using EnvironmentInteraction = std::function<SpecialDriveActionTypes()>;

struct AvailableInteractions {
    static SpecialDriveActionTypes PlayerInteraction() { return SpecialDriveActionTypes::StopInDistance; }
    static SpecialDriveActionTypes BuildingInteraction() { return SpecialDriveActionTypes::AvoidReverse; }
    static SpecialDriveActionTypes DynamicObjectInteraction() {
        return SpecialDriveActionTypes::StopInDistance;
    }
};

}  // namespace driftline::BrixTrafficSystem

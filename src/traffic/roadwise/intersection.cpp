/*
 * Steers cars at a crossing by setting their `vehicleStatus` as they enter and leave the trigger
 * volume. At a stop sign, cars wait in a queue while others are listed, and each exit may release
 * the one in front. At traffic lights only cars that face red are queued, and they are let go
 * after the lights switch. The lists hold references that empty when a car is destroyed, so they
 * are purged before they are used.
 */
#include "traffic/roadwise/intersection.h"

#include <utility>

#include "traffic/roadwise/segment.h"
#include "traffic/roadwise/traffic_system.h"
#include "traffic/roadwise/vehicle_ai.h"

namespace driftline::Roadwise {

namespace {

/// Seconds after a level loads in which cars that were placed inside a volume are let be.
constexpr float settlingTime = 0.5f;

// The object must carry a VehicleAI.
VehicleAI& DriverOf(const SceneObject& car) {
    return *Ref(car.Get<VehicleAI>());
}

bool Lists(const Intersection::Cars& cars, const SceneObject& car) {
    return std::ranges::find(cars, &car, &Ref<SceneObject>::Get) != cars.end();
}

bool IsOnOneOf(const std::vector<Ref<Segment>>& segments, const VehicleAI& driver) {
    const int id = driver.GetSegmentVehicleIsIn();
    return std::ranges::any_of(segments, [id](const Ref<Segment>& segment) { return segment->id == id; });
}

}  // namespace

void Intersection::SaveIntersectionStatus() {
    memVehiclesQueue = vehiclesQueue;
    memVehiclesInIntersection = vehiclesInIntersection;
}

void Intersection::ResumeIntersectionStatus() {
    ForgetDestroyedCars();
}

void Intersection::OnFirstFrame() {
    vehiclesQueue.clear();
    vehiclesInIntersection.clear();
    if (intersectionType == IntersectionType::TRAFFIC_LIGHT) {
        // The first switch comes after one full duration, not at once.
        CallRepeatedly(lightsDuration, lightsDuration, &Intersection::SwitchLights);
    }
}

void Intersection::OnFrame() {
    ForgetDestroyedCars();
}

void Intersection::OnTriggerEnter(Collider& other) {
    SceneObject& car = other.Object();
    ForgetDestroyedCars();
    // A car already listed is ignored, so entering again cannot queue it twice.
    if (!car.HasTag(autonomousVehicle) || Time::SinceSceneLoad() < settlingTime ||
        Lists(vehiclesQueue, car) || Lists(vehiclesInIntersection, car)) {
        return;
    }
    if (intersectionType == IntersectionType::STOP) {
        ArriveAtStopSign(DriverOf(car));
    } else {
        ArriveAtLights(DriverOf(car));
    }
}

void Intersection::OnTriggerExit(Collider& other) {
    SceneObject* car = &other.Object();
    if (!car->HasTag(autonomousVehicle)) {
        return;
    }
    // Whatever status it was given here, a car that has left drives on.
    DriverOf(*car).vehicleStatus = Status::GO;
    if (intersectionType == IntersectionType::STOP) {
        ForgetDestroyedCars();
        // A car let in from the queue is still listed there while it crosses, so both lists have
        // to be searched before the next one gets its turn.
        std::erase(vehiclesInIntersection, car);
        std::erase(vehiclesQueue, car);
        ReleaseNextInTurn();
    }
}

void Intersection::ArriveAtStopSign(VehicleAI& driver) {
    // Cars from a priority segment go in even while others cross, so several can be inside at
    // once. Any other car needs both lists empty.
    if (IsOnOneOf(prioritySegments, driver) || (vehiclesQueue.empty() && vehiclesInIntersection.empty())) {
        driver.vehicleStatus = Status::SLOW_DOWN;
        vehiclesInIntersection.emplace_back(driver.Object());
    } else {
        Enqueue(driver);
    }
}

void Intersection::ArriveAtLights(VehicleAI& driver) {
    if (FacesRed(driver)) {
        Enqueue(driver);
    } else {
        driver.vehicleStatus = Status::GO;
    }
}

void Intersection::Enqueue(VehicleAI& driver) {
    driver.vehicleStatus = Status::STOP;
    vehiclesQueue.emplace_back(driver.Object());
}

void Intersection::ReleaseNextInTurn() {
    if (!vehiclesQueue.empty() && vehiclesInIntersection.empty()) {
        // The car stays at the front of the queue until it exits. That keeps new arrivals waiting,
        // and makes a repeated call release the same car again instead of a second one.
        DriverOf(*vehiclesQueue.front()).vehicleStatus = Status::GO;
    }
}

/// A destroyed car sends no exit, and would hold up those behind it for ever.
void Intersection::ForgetDestroyedCars() {
    const int listed = Count(vehiclesQueue) + Count(vehiclesInIntersection);
    EraseEmpty(vehiclesQueue);
    EraseEmpty(vehiclesInIntersection);
    // A shorter total means that a car has vanished, which counts as an exit. At traffic lights
    // the queue waits for green instead.
    if (intersectionType == IntersectionType::STOP &&
        Count(vehiclesQueue) + Count(vehiclesInIntersection) < listed) {
        ReleaseNextInTurn();
    }
}

void Intersection::SwitchLights() {
    if (currentRedLightsGroup == 1 || currentRedLightsGroup == 2) {
        // Turns 1 into 2 and 2 into 1; any other value is left alone.
        currentRedLightsGroup = 3 - currentRedLightsGroup;
    }
    // The red side changes at once, but the cars queued on the other side wait out the orange
    // phase.
    CallAfter(orangeLightDuration, &Intersection::ReleaseGreenQueue);
}

void Intersection::ReleaseGreenQueue() {
    ForgetDestroyedCars();
    // Empties the member first, so that cars still facing red can be put back, in their old order,
    // without altering the list being walked.
    for (const Ref<SceneObject>& car : std::exchange(vehiclesQueue, {})) {
        VehicleAI& driver = DriverOf(*car);
        if (FacesRed(driver)) {
            vehiclesQueue.push_back(car);
        } else {
            driver.vehicleStatus = Status::GO;
        }
    }
}

bool Intersection::FacesRed(const VehicleAI& driver) const {
    // Any group other than 1 makes the second list red. A car on a segment in neither list never
    // faces red.
    return IsOnOneOf(currentRedLightsGroup == 1 ? lightsNbr1 : lightsNbr2, driver);
}

}  // namespace driftline::Roadwise

#pragma once

#include "engine/physics/contacts.h"

namespace driftline::Roadwise {

class Segment;
class TrafficSystem;
class VehicleAI;

enum class IntersectionType { STOP = 0, TRAFFIC_LIGHT = 1 };

/// Stops and releases the traffic cars that enter its trigger volume, by stop signs or by lights.
class Intersection : public Component, public TriggerListener {
public:
    using Cars = std::vector<Ref<SceneObject>>;

    IntersectionType intersectionType = IntersectionType::STOP;
    int id = 0;
    std::vector<Ref<Segment>> prioritySegments;
    float lightsDuration = 8.0f;
    float orangeLightDuration = 2.0f;  ///< From a swap of the lights until the waiting cars go.
    std::vector<Ref<Segment>> lightsNbr1;
    std::vector<Ref<Segment>> lightsNbr2;
    Cars vehiclesQueue;  ///< At a stop sign, a car that was released stays here until it has left.
    Cars vehiclesInIntersection;
    Ref<TrafficSystem> trafficSystem;
    int currentRedLightsGroup = 1;
    Cars memVehiclesQueue;
    Cars memVehiclesInIntersection;

    void SaveIntersectionStatus();
    /// A car keeps its own status while it is switched off, so there is none to give back: this only lets
    /// the queue move on if cars were destroyed meanwhile.
    void ResumeIntersectionStatus();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ArriveAtStopSign(VehicleAI& driver);
    void ArriveAtLights(VehicleAI& driver);
    void Enqueue(VehicleAI& driver);
    void ReleaseNextInTurn();
    void ForgetDestroyedCars();
    void SwitchLights();
    void ReleaseGreenQueue();
    bool FacesRed(const VehicleAI& driver) const;
};

}  // namespace driftline::Roadwise

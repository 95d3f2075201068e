#pragma once

#include "traffic/brix_traffic_system/intersections/generic_intersection.h"

namespace driftline::BrixTrafficSystem {

/// Gives each road in turn green and then yellow, which lasts until the last car has left.
class TrafficLightsIntersection : public GenericIntersection {
public:
    TrafficLightsIntersection(std::string name, ApproachRoads stopWaypoints, float greenLightTime,
                              float yellowLightTime, std::vector<int> exitWaypoints);

    ApproachRoads stopWaypoints;
    float greenLightTime;
    float yellowLightTime;
    std::vector<TrafficLightsColor> intersectionState;  ///< By road.
    float currentTime = 0.0f;                           ///< When this phase began.
    int nrOfRoads = 0;
    int currentRoad = 0;
    bool yellowLight = false;
    bool stopUpdate = false;
    bool hasPedestrians = false;  ///< There are phases beyond those of the roads.
    TrafficLightsBehaviour trafficLightsBehaviour;

    void Initialize(WaypointManager& waypointManager, float greenTime, float yellowTime) override;
    void UpdateIntersection(float realtimeSinceStartup) override;
    /// The cycle goes on from that road, unless it is told not to.
    void SetGreenRoad(int roadIndex, bool doNotChangeAgain) override;
    void SetTrafficLightsBehaviour(const TrafficLightsBehaviour& behaviour) override {
        trafficLightsBehaviour = behaviour;
    }
    ApproachRoads GetWaypoints() const override { return stopWaypoints; }
    int GetValidValue(int roadNumber) const {
        return nrOfRoads > 0 ? (roadNumber % nrOfRoads + nrOfRoads) % nrOfRoads : 0;
    }

private:
    /// These two are false, after an error line, for a road that there is not.
    bool TurnGreen(int road);
    bool ChangeCurrentRoadColors(int road, TrafficLightsColor newColor);
    void ChangeAllRoadsExceptSelectd(int selectedRoad, TrafficLightsColor newColor);
    void ApplyColorChanges();
    void UpdateCurrentIntersectionWaypoints(int road, bool stop) const;
};

}  // namespace driftline::BrixTrafficSystem

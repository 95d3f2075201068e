#pragma once

#include "engine/scene/component.h"
#include "traffic/brix_traffic_system/events.h"
#include "traffic/brix_traffic_system/intersections/generic_intersection.h"

namespace driftline::BrixTrafficSystem {

/// Runs the intersections that are active, on a clock of their own.
class IntersectionManager : public Component {
public:
    IntersectionList allIntersections;
    IntersectionList activeIntersections;
    Ref<WaypointManager> waypointManager;
    bool debugIntersections = false;
    bool stopIntersectionUpdate = false;
    float realtimeSinceStartup = 0.0f;

    IntersectionManager& Initialize(IntersectionList all, const IntersectionList& active,
                                    WaypointManager& waypoints, float greenLightTime, float yellowLightTime,
                                    bool debug, bool stopUpdate);
    /// One that becomes active forgets the cars that it had inside.
    void SetActiveIntersection(const IntersectionList& active);
    /// Once a frame.
    void UpdateIntersections();
    void RemoveCarFromIntersection(int index) const;
    void SetTrafficLightsBehaviour(const TrafficLightsBehaviour& trafficLightsBehaviour) const;
    void SetRoadToGreen(std::string_view intersectionName, int roadIndex, bool doNotChangeAgain) const;
    void setRealTimeSinceStartup(float t) { realtimeSinceStartup = t; }
    float getRealtimeSinceStartup() const { return realtimeSinceStartup; }
};

}  // namespace driftline::BrixTrafficSystem

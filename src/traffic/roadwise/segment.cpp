/*
 * Sets up waypoint objects for authoring and tests whether a point lies along the straight
 * stretches between a segment's consecutive waypoints.
 */
#include "traffic/roadwise/segment.h"

#include "engine/physics/collider.h"
#include "traffic/roadwise/traffic_system.h"

namespace driftline::Roadwise {

void Waypoint::Refresh(int newId, Segment& newSegment) {
    segment = newSegment;
    Object().SetName("Waypoint-" + std::to_string(newId));
    Object().SetTag("Waypoint");
    Object().SetLayer(Layers::defaultLayer);
    if (auto* sphere = Get<SphereCollider>()) {
        sphere->Destroy();
    }
}

// Measures the extra length of going from one waypoint to the next through the point. With
// waypoints 10 m apart and a threshold of 0.1, a point beside the middle passes up to about 0.7 m
// away. A segment with fewer than two waypoints matches nothing.
bool Segment::IsOnSegment(Vec3 point) const {
    const float tolerance = Ref(GetInParents<TrafficSystem>())->segDetectThresh;
    for (int i = 1; i < Count(waypoints); ++i) {
        const Vec3 from = waypoints[i - 1]->Object().Position();
        const Vec3 to = waypoints[i]->Object().Position();
        const float detour = Distance(from, point) + Distance(to, point) - Distance(from, to);
        if (std::abs(detour) < tolerance) {
            return true;
        }
    }
    return false;
}

}  // namespace driftline::Roadwise

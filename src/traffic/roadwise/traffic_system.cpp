/*
 * Builds the road graph for authoring and passes save and resume calls on to the intersections.
 * AddSegment keeps each id equal to its index, and the save and resume calls search the scene
 * instead of reading the intersections list.
 */
#include "traffic/roadwise/traffic_system.h"

#include "engine/scene/find.h"
#include "traffic/roadwise/intersection.h"
#include "traffic/roadwise/segment.h"

namespace driftline::Roadwise {

Segment& TrafficSystem::AddSegment(const std::vector<Vec3>& points) {
    Segment& segment = Object().AddChild("Segment-" + std::to_string(segments.size())).Add<Segment>();
    // Read before the segment is appended, so the first one gets 0. Drivers look segments up by
    // this number, so removing or reordering entries would send them to the wrong road.
    segment.id = Count(segments);
    segments.emplace_back(segment);
    for (const Vec3 point : points) {
        Waypoint& waypoint = segment.Object().AddChild("Waypoint").Add<Waypoint>();
        waypoint.Object().SetPosition(point);
        waypoint.Refresh(Count(segment.waypoints), segment);
        segment.waypoints.emplace_back(waypoint);
    }
    return segment;
}

std::vector<Waypoint*> TrafficSystem::GetAllWaypoints() const {
    std::vector<Waypoint*> all;
    for (const Ref<Segment>& segment : segments) {
        all.insert(all.end(), segment->waypoints.begin(), segment->waypoints.end());
    }
    return all;
}

void TrafficSystem::SaveTrafficSystem() {
    for (Intersection* intersection : FindComponents<Intersection>()) {
        intersection->SaveIntersectionStatus();
    }
}

void TrafficSystem::ResumeTrafficSystem() {
    for (Intersection* intersection : FindComponents<Intersection>()) {
        intersection->ResumeIntersectionStatus();
    }
}

}  // namespace driftline::Roadwise

#pragma once

#include "engine/scene/component.h"

namespace driftline::Roadwise {

class Intersection;
class Segment;
class Waypoint;

/// The tag of a traffic car's root, and the name of its layer.
inline constexpr std::string_view autonomousVehicle = "AutonomousVehicle";

enum class ArrowDraw { FixedCount = 0, ByLength = 1, Off = 2 };

/// The root of a road graph. Its segments are its children.
class TrafficSystem : public Component {
public:
    bool hideGuizmos = false;
    float segDetectThresh = 0.1f;  ///< Metres of detour within which a point counts as on a segment.
    ArrowDraw arrowDrawType = ArrowDraw::ByLength;
    int arrowCount = 1;
    float arrowDistance = 5.0f;
    float arrowSizeWaypoint = 1.0f;
    float arrowSizeIntersection = 0.5f;
    float waypointSize = 0.5f;
    std::vector<std::string> collisionLayers;  ///< What cars stop for, beside each other.
    std::vector<Ref<Segment>> segments;        ///< A segment's id is its index here.
    std::vector<Ref<Intersection>> intersections;
    Ref<Segment> curSegment;

    /// For authoring: a new last segment through those points of the world.
    Segment& AddSegment(const std::vector<Vec3>& points);
    std::vector<Waypoint*> GetAllWaypoints() const;

    /// These two reach every intersection of the scene.
    void SaveTrafficSystem();
    void ResumeTrafficSystem();
};

}  // namespace driftline::Roadwise

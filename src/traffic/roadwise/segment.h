#pragma once

#include "engine/scene/component.h"

namespace driftline::Roadwise {

class Segment;

class Waypoint : public Component {
public:
    Ref<Segment> segment;

    /// For authoring: gives the object the name, tag and layer of a waypoint.
    void Refresh(int newId, Segment& newSegment);
    Vec3 GetVisualPos() const { return Object().Position() + Vec3::up * 0.5f; }
};

/// A one-way stretch of road. Its object is a child of the traffic system's.
class Segment : public Component {
public:
    std::vector<Ref<Segment>> nextSegments;
    int id = 0;
    std::vector<Ref<Waypoint>> waypoints;  ///< In driving order.

    bool IsOnSegment(Vec3 point) const;
};

}  // namespace driftline::Roadwise

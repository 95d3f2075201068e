#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace driftline::BrixUrbanAssets {

inline constexpr int noWaypoint = -1;

/// A node of the road graph. Its links are indices into the scene's waypoints.
struct WaypointBase {
    virtual ~WaypointBase() = default;

    std::vector<int> neighbors;  ///< Its successors.
    std::vector<int> prev;
    std::vector<int> otherLanes;  ///< Where a lane change may lead.
    Vec3 position;
    std::string name;
    int listIndex = 0;
    bool temporaryDisabled = false;
    std::vector<int> allowedAgents;

    virtual void Passed(int /*agentIndex*/) {}
    bool Allows(int agentType) const { return std::ranges::count(allowedAgents, agentType) > 0; }
};

using WaypointBasePtr = std::shared_ptr<WaypointBase>;

}  // namespace driftline::BrixUrbanAssets

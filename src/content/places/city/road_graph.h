#pragma once

#include "content/places/city/city_plan.h"
#include "content/places/scenery.h"
#include "traffic/roadwise/traffic_system.h"

namespace driftline {

/// The layer that traffic stops for beside vehicles. Whoever walks in the city belongs on it.
inline constexpr std::string_view pedestrianLayer = "Pedestrian";

struct RoadGraph {
    Ref<Roadwise::TrafficSystem> system;
    /// Places on the lanes that are clear of the junctions and of each other.
    std::vector<Pose> startingPlaces;
};

/// A lane each way along every road, the turns between them, and the junctions with their lamps and signs.
RoadGraph AddRoadGraph(Scenery& scenery, const CityPlan& plan);

}  // namespace driftline

#pragma once

#include "engine/scene/component.h"
#include "traffic/brix_traffic_system/waypoint.h"
#include "traffic/brix_urban_assets/grid_cell.h"

namespace driftline::BrixTrafficSystem {

class PriorityIntersection;
class TrafficLightsIntersection;

enum class IntersectionType { TrafficLights = 0, Priority = 1 };

struct IntersectionData {
    IntersectionType type = IntersectionType::TrafficLights;
    int index = 0;  ///< Into the list of that type.
};

/// A scene's road graph, and the grid that finds what is near a point.
class CurrentSceneData : public Component {
public:
    int gridCellSize = 50;
    Vec3 gridCorner;
    std::vector<BrixUrbanAssets::GridRow> grid;
    std::vector<WaypointPtr> allWaypoints;
    std::vector<IntersectionData> allIntersections;
    std::vector<std::shared_ptr<PriorityIntersection>> allPriorityIntersections;
    std::vector<std::shared_ptr<TrafficLightsIntersection>> allLightsIntersections;

    /// The scene's first one, or a new one.
    static CurrentSceneData& GetSceneInstance();

    /// The nearest cell for a point outside the grid; null only when there are no cells.
    BrixUrbanAssets::GridCell* GetCell(float xPoz, float zPoz);
    BrixUrbanAssets::GridCell* GetCell(Vec3 position) { return GetCell(position.x, position.z); }
};

}  // namespace driftline::BrixTrafficSystem

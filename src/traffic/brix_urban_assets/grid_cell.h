#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"

namespace driftline::BrixUrbanAssets {

struct SpawnWaypoint {
    int waypointIndex = 0;
    std::vector<int> allowedVehicles;
};

/// What lies in one square of the scene, as indices into the scene's arrays.
struct GridCell {
    GridCell(int column, int row, Vec3 center, float cellSize)
        : center(center), size{cellSize, 0.0f, cellSize}, row(row), column(column) {}

    std::vector<int> waypointsInCell;
    std::vector<int> pedestriansWaypointsInCell;
    std::vector<SpawnWaypoint> spawnWaypoints;
    std::vector<SpawnWaypoint> pedestrianSpawnWaypoints;
    std::vector<int> intersectionsInCell;
    Vec3 center;
    Vec3 size;
    int row;
    int column;

    /// Cars are spawned only on named waypoints of plain road: not on connections or in intersections.
    void AddWaypoint(int waypointIndex, std::optional<std::string_view> name, std::vector<int> allowedCars,
                     bool isInIntersection);
    void AddPedestrianWaypoint(int waypointIndex, std::string_view name, std::vector<int> allowedPedestrians);
    void AddIntersection(int intersection);
    void ClearReferences();
    void ClearPedestrianReferences();
};

struct GridRow {
    std::vector<GridCell> row;
};

}  // namespace driftline::BrixUrbanAssets

/*
 * Finds the scene's grid component, or creates it, and maps a position in the world to a grid
 * cell. Rows follow z and the cells within a row follow x.
 */
#include "traffic/brix_traffic_system/current_scene_data.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"

namespace driftline::BrixTrafficSystem {

namespace {

/// The grid may run either way from its corner; its first cell tells which.
int CellAlong(float coordinate, float corner, float firstCenter, int cellSize, int cellCount) {
    const float cells = (coordinate - corner) * Sign(firstCenter - corner) / static_cast<float>(cellSize);
    // The upper limit is applied before the conversion, so a far position cannot overflow the int.
    // With corner 100, first centre 75 and size 50, coordinate 20 gives 80 / 50 = 1.6, hence cell
    // 1.
    return cells > 0.0f ? FloorToInt(std::min(cells, static_cast<float>(cellCount - 1))) : 0;
}

}  // namespace

CurrentSceneData& CurrentSceneData::GetSceneInstance() {
    const std::vector<CurrentSceneData*> found = FindComponents<CurrentSceneData>();
    if (found.size() > 1) {
        Log::Error(
            "Multiple Grid components exists in scene. Just one is required, delete extra components before "
            "continuing.");
        for (const CurrentSceneData* data : found) {
            Log::Warning("Grid component exists on: {}", data->Object().Name());
        }
    }
    // With several components, the first one found is used despite the error.
    return found.empty() ? SceneObject::Create("BrixTrafficSystem").Add<CurrentSceneData>() : *found.front();
}

// Returns null only if the grid or the row is empty; a position outside gets the nearest edge
// cell. The pointer leads into grid, so resizing that invalidates it.
BrixUrbanAssets::GridCell* CurrentSceneData::GetCell(float xPoz, float zPoz) {
    if (grid.empty() || grid.front().row.empty()) {
        return nullptr;
    }
    const Vec3 first = grid.front().row.front().center;
    auto& cells = grid[CellAlong(zPoz, gridCorner.z, first.z, gridCellSize, Count(grid))].row;
    return cells.empty() ? nullptr
                         : &cells[CellAlong(xPoz, gridCorner.x, first.x, gridCellSize, Count(cells))];
}

}  // namespace driftline::BrixTrafficSystem

#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/navigation/navigation_surface.h"

namespace driftline {

/// A surface's polygons, in tiles that are built when a search first comes near them.
class NavigationMesh {
public:
    explicit NavigationMesh(const NavigationSurface& surface);

    bool Covers(Vec3 point);
    /// Leaves the corners empty when either end is far from walkable ground.
    void FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    void BuildTilesAround(Vec3 a, Vec3 b, float margin);
    void BuildTile(int column, int row);
    std::optional<Place> Nearest(Vec3 point, Vec3 reach);
    bool IsInSight(const Place& from, Vec3 to) const;
    bool Search(const Place& from, const Place& to, std::vector<Vec3>& corners);
    void CutFirstCorners(const Place& from, std::vector<Vec3>& corners) const;

    const NavigationSurface& surface;
    float tileSize;
    int columns;
    int rows;
    std::vector<std::optional<std::vector<unsigned char>>> tiles;  ///< Detour points into these.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter everywhere;
};

}  // namespace driftline

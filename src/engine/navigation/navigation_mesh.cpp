/*
 * Answers path and coverage questions over a grid of Detour tiles that is filled on demand.
 * `Covers` and `FindPath` first snap their points to polygons through `Nearest`, which builds the
 * tiles it needs. `FindPath` then builds the ground between both ends, searches it, and widens the
 * built area while the goal is out of reach. The corners are finally straightened near the start.
 * Tiles stay once built, so later searches over the same ground skip that cost.
 */
#include "engine/navigation/navigation_mesh.h"

#include <array>

#include "engine/core/log.h"
#include "engine/navigation/navigation_tile.h"

namespace driftline {
namespace {

constexpr int mostPolygonsPerTile = 1024;
constexpr int mostSearchNodes = 4096;
constexpr int mostPathPolygons = 512;
constexpr int mostCorners = 128;
/// A way round is looked for up to this many tiles beyond the rectangle between its ends.
constexpr int widestDetour = 3;
// Both reaches are half sizes, measured from the point to each side of a box.
constexpr Vec3 agentReach{4.0f, 4.0f, 4.0f};
constexpr Vec3 destinationReach{20.0f, 20.0f, 20.0f};

// Rounds up so that the last tile covers the remainder: a length of 500 with tiles of 64 gives
// 7.8, so 8.
int TilesAcross(float length, float tileSize) {
    return std::max(static_cast<int>(std::ceil(length / tileSize)), 1);
}

}  // namespace

NavigationMesh::NavigationMesh(const NavigationSurface& surface)
    : surface(surface),
      tileSize(surface.cellSize * cellsPerTile),
      columns(TilesAcross(surface.region.Size().x, tileSize)),
      rows(TilesAcross(surface.region.Size().z, tileSize)) {
    const Vec3 origin = surface.region.Low();
    const dtNavMeshParams layout{.orig = {origin.x, origin.y, origin.z},
                                 .tileWidth = tileSize,
                                 .tileHeight = tileSize,
                                 .maxTiles = columns * rows,
                                 .maxPolys = mostPolygonsPerTile};
    // `tiles` stays empty when Detour refuses the layout, and `Nearest` then finds nothing, so no
    // other method reaches the unusable mesh.
    if (dtStatusSucceed(mesh.init(&layout)) && dtStatusSucceed(query.init(&mesh, mostSearchNodes))) {
        tiles.resize(columns * rows);
    } else {
        Log::Error("The navigation region of \"{}\" is too large for its cell size", surface.Object().Name());
    }
}

bool NavigationMesh::Covers(Vec3 point) {
    return Nearest(point, agentReach).has_value();
}

void NavigationMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    const std::optional<Place> start = Nearest(from, agentReach);
    std::optional<Place> end = Nearest(to, agentReach);
    // The wide box is tried only when the narrow one finds nothing, since it can cause more tiles
    // to be built.
    if (!end) {
        end = Nearest(to, destinationReach);
    }
    if (!start || !end) {
        return;
    }
    // With tiles of 64 the margins are 20, 84, 148 and 212. If no round reaches the goal, the
    // corners of the last one remain as the nearest approach.
    for (int detour = 0; detour <= widestDetour; ++detour) {
        BuildTilesAround(from, to, static_cast<float>(detour) * tileSize + destinationReach.x);
        if (Search(*start, *end, corners)) {
            break;
        }
    }
    CutFirstCorners(*start, corners);
}

void NavigationMesh::BuildTilesAround(Vec3 a, Vec3 b, float margin) {
    // Clamping to the region keeps the indices from going below 0. A point on the far edge can
    // still give an index equal to the number of tiles, hence the `std::min` in the loops.
    const auto inTiles = [this](Vec3 point) {
        return (surface.region.ClosestPoint(point) - surface.region.Low()) / tileSize;
    };
    const Vec3 low = inTiles(Min(a, b) - Vec3::one * margin);
    const Vec3 high = inTiles(Max(a, b) + Vec3::one * margin);
    for (int row = FloorToInt(low.z); row <= std::min(FloorToInt(high.z), rows - 1); ++row) {
        for (int column = FloorToInt(low.x); column <= std::min(FloorToInt(high.x), columns - 1); ++column) {
            BuildTile(column, row);
        }
    }
}

void NavigationMesh::BuildTile(int column, int row) {
    // No value means not built yet, while an empty vector means built with nothing to walk on, so
    // barren tiles are not tried again.
    auto& tile = tiles.at(row * columns + column);
    if (tile) {
        return;
    }
    tile = BuildNavigationTile(surface, column, row);
    // Without the flag that hands over ownership, Detour keeps using this vector's memory, so a
    // tile must not be changed or dropped after it is added.
    if (!tile->empty() && dtStatusFailed(mesh.addTile(tile->data(), Count(*tile), 0, 0, nullptr))) {
        Log::Error("Navigation tile {}, {} of \"{}\" is too intricate", column, row, surface.Object().Name());
    }
}

std::optional<NavigationMesh::Place> NavigationMesh::Nearest(Vec3 point, Vec3 reach) {
    if (tiles.empty() || !IsFinite(point) || !surface.region.Intersects({point, reach})) {
        return std::nullopt;
    }
    BuildTilesAround(point, point, reach.x);
    Place place;
    query.findNearestPoly(&point.x, &reach.x, &everywhere, &place.polygon, &place.point.x);
    // The search matches polygons by their bounds, so the nearest point of a match can still lie
    // outside the box.
    const bool found = place.polygon != 0 && Bounds{point, reach}.Contains(place.point);
    return found ? std::optional(place) : std::nullopt;
}

// Detour looks from above, so the height tells the goal from what lies under or over it.
bool NavigationMesh::IsInSight(const Place& from, Vec3 to) const {
    std::array<dtPolyRef, mostPathPolygons> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = mostPathPolygons};
    query.raycast(from.polygon, &from.point.x, &to.x, &everywhere, 0, &hit);
    // Detour sets `t` to a huge value when the ray meets no wall, and to a fraction of the way
    // when it does.
    if (hit.t < 1.0f || hit.pathCount == 0) {
        return false;
    }
    // The last polygon crossed gives the ground under the end of the ray. With an agent height of
    // 2, a corner on a bridge 5 above that ground is not in sight.
    Vec3 reached;
    query.closestPointOnPoly(crossed[hit.pathCount - 1], &to.x, &reached.x, nullptr);
    return Distance(reached, to) < surface.agentHeight;
}

// False when the corners only lead as near as they can.
bool NavigationMesh::Search(const Place& from, const Place& to, std::vector<Vec3>& corners) {
    std::array<dtPolyRef, mostPathPolygons> polygons;
    int polygonCount = 0;
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &everywhere, polygons.data(),
                   &polygonCount, mostPathPolygons);
    int cornerCount = 0;
    // Detour writes its floats straight into the vector, so it is given full size first and cut to
    // the real count afterwards.
    corners.resize(mostCorners);
    query.findStraightPath(&from.point.x, &to.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                           nullptr, &cornerCount, mostCorners);
    corners.resize(cornerCount);
    return polygonCount > 0 && polygons[polygonCount - 1] == to.polygon;
}

// On open ground a search bends around the corners of tiles, where there is nothing to go around.
void NavigationMesh::CutFirstCorners(const Place& from, std::vector<Vec3>& corners) const {
    // Tries the farthest corner first. If corner 3 of 0 to 4 is in sight, corners 1 and 2 go,
    // which leaves 0, 3 and 4. Corner 1 needs no test, as nothing lies between it and the start.
    for (int i = Count(corners) - 1; i > 1; --i) {
        if (IsInSight(from, corners[i])) {
            corners.erase(corners.begin() + 1, corners.begin() + i);
            return;
        }
    }
}

}  // namespace driftline

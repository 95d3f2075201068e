/*
 * Turns the static triangles around one tile into the block of bytes that Detour loads.
 * `TileBuilder` runs its stages in a fixed order, each one reading what the one before left in the
 * members: solid voxels, open ground, outlines, polygons and their height detail. The first stage
 * that fails or finds nothing stops the chain, and the result is then empty. A builder serves for
 * one tile and is thrown away.
 */
#include "engine/navigation/navigation_tile.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/physics/physics.h"

namespace driftline {
namespace {

constexpr float cellHeight = 0.1f;
// Both limits are areas in cells. With cells of 0.5, an island under 64 cells is one of less than
// 16 square units.
constexpr int smallestIslandCells = 64;
constexpr int cellsMergedIntoNeighbour = 400;
constexpr float outlineErrorInCells = 1.3f;
constexpr int cornersPerPolygon = 6;
constexpr float heightSampleSpacing = 8.0f;
constexpr float heightError = 0.5f;
// Detour's default filter passes over polygons that have no flag set, so each polygon needs at
// least one.
constexpr unsigned short walkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounds up so that the agent never counts as smaller than it is: a radius of 1.2 over cells of
// 0.5 takes 3 cells.
int CellsFor(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell));
}

/// Recast's stages, from triangles through voxels to polygons.
class TileBuilder {
public:
    // `border` is computed from `radius`, so `radius` has to stay declared before it. A radius of
    // 1.5 with cells of 0.5 gives 3 cells, and a border of 6.
    TileBuilder(const NavigationSurface& surface, int column, int row)
        : surface(surface),
          column(column),
          row(row),
          radius(CellsFor(surface.agentRadius, surface.cellSize)),
          height(CellsFor(surface.agentHeight, cellHeight)),
          climb(RoundToInt(surface.maxClimb / cellHeight)),
          border(radius + 3) {}

    std::vector<unsigned char> Build() {
        return Voxelise() && FindOpenGround() && MakePolygons() ? Pack() : std::vector<unsigned char>{};
    }

private:
    // The tile's square, widened by the border on each side so that walls and edges just across
    // the seam still count. With cells of 0.5 and a border of 6, tile 0 runs from -3 to 67 instead
    // of 0 to 64.
    Bounds BoundsWithBorder() const {
        const auto edge = [this](int tile, int cells) {
            return static_cast<float>(tile * cellsPerTile + cells) * surface.cellSize;
        };
        const Vec3 origin = surface.region.Low();
        const Vec3 far{edge(column + 1, border), surface.region.Size().y, edge(row + 1, border)};
        return Bounds::Between(origin + Vec3{edge(column, -border), 0.0f, edge(row, -border)}, origin + far);
    }

    bool Voxelise() {
        const Bounds bounds = BoundsWithBorder();
        const std::vector<Vec3> corners = Physics::StaticTriangles(bounds, surface.layers);
        const Vec3 low = bounds.Low();
        const Vec3 high = bounds.High();
        // The border lies on both sides: 128 cells and a border of 6 make 140.
        const int side = cellsPerTile + 2 * border;
        if (corners.empty() || !rcCreateHeightfield(&context, *solid, side, side, &low.x, &high.x,
                                                    surface.cellSize, cellHeight)) {
            return false;
        }
        // A unit normal's height is the cosine of the slope, so 35 degrees allows about 0.82 and
        // more. Faces that point down have a negative height and fail too.
        const float flatEnough = std::cos(surface.maxSlope * degreesToRadians);
        std::vector<unsigned char> areas;
        // Three corners in a row form a triangle, and `areas` gets one entry for each.
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 normal = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]).Normalized();
            areas.push_back(normal.y >= flatEnough ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
        return rcRasterizeTriangles(&context, &corners[0].x, areas.data(), Count(areas), *solid, climb);
    }

    bool FindOpenGround() {
        // The order matters. The first filter opens low obstacles that can be stepped onto; run
        // later, it could open again what the other two have closed for being a ledge or having
        // too little headroom.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterLedgeSpans(&context, height, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, height, *solid);
        // Erosion takes the agent's radius off the open ground, which lets a path treat the agent
        // as a point. The regions leave out the border, which has served its purpose by then.
        return rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
               rcErodeWalkableArea(&context, radius, *open) &&
               rcBuildRegionsMonotone(&context, *open, border, smallestIslandCells, cellsMergedIntoNeighbour);
    }

    bool MakePolygons() {
        // The 0 turns off the splitting of long outline edges. No outlines means no walkable
        // ground, which ends the build here.
        return rcBuildContours(&context, *open, outlineErrorInCells, 0, *outlines) && outlines->nconts > 0 &&
               rcBuildPolyMesh(&context, *outlines, cornersPerPolygon, *polygons) &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, heightSampleSpacing, heightError, *relief);
    }

    std::vector<unsigned char> Pack() const {
        // Recast leaves the flags for its user to fill in.
        std::fill_n(polygons->flags, polygons->npolys, walkableFlag);
        // Agent sizes go in as world units here, not as the cell counts that the earlier stages
        // use.
        dtNavMeshCreateParams tile{.verts = polygons->verts,
                                   .vertCount = polygons->nverts,
                                   .polys = polygons->polys,
                                   .polyFlags = polygons->flags,
                                   .polyAreas = polygons->areas,
                                   .polyCount = polygons->npolys,
                                   .nvp = polygons->nvp,
                                   .detailMeshes = relief->meshes,
                                   .detailVerts = relief->verts,
                                   .detailVertsCount = relief->nverts,
                                   .detailTris = relief->tris,
                                   .detailTriCount = relief->ntris,
                                   .tileX = column,
                                   .tileY = row,
                                   .walkableHeight = surface.agentHeight,
                                   .walkableRadius = surface.agentRadius,
                                   .walkableClimb = surface.maxClimb,
                                   .cs = surface.cellSize,
                                   .ch = cellHeight};
        // These bounds no longer include the border, because Recast takes it off when it traces
        // the outlines.
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size)) {
            return {};
        }
        // Detour allocated the data, so it is copied into a vector and given back through Detour's
        // own `dtFree`.
        std::vector<unsigned char> packed(data, data + size);
        dtFree(data);
        return packed;
    }

    const NavigationSurface& surface;
    int column;
    int row;
    int radius;  ///< This and the next three count cells.
    int height;
    int climb;
    int border;
    // `false` turns off Recast's logging and timers.
    rcContext context{false};
    // Each object is freed with its own Recast function, whichever stage the build ends at.
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> relief{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::vector<unsigned char> BuildNavigationTile(const NavigationSurface& surface, int column, int row) {
    return TileBuilder(surface, column, row).Build();
}

}  // namespace driftline

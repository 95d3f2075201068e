/*
 * Generates a patch of hills with a field of sand from noise, and gives one shared set of data to
 * both the collider and the renderer, so that the ground seen is the ground driven on. HeightAt
 * and SandAt depend on nothing but a point in metres from the patch's corner. RollingHills samples
 * them on two grids of different fineness, with PointOf turning grid positions into metres.
 */
#include "content/cars/grounds.h"
#include "content/kit/palette.h"
#include "content/scenes/proving_ground/parts.h"
#include "engine/core/noise.h"
#include "engine/core/terrain_data.h"
#include "engine/physics/collider.h"
#include "engine/render/terrain_renderer.h"

namespace driftline::proving_ground {
namespace {

constexpr int heightSamples = 65;
constexpr int paintCells = 96;
constexpr float tallestHill = 9.0f;
constexpr float hillWidth = 55.0f;
constexpr float foothills = 45.0f;  // Metres from the edge over which the hills reach their height.
constexpr float sandWidth = 70.0f;

// It meets the level ground on all four sides, so that it can be driven onto from anywhere.
float HeightAt(Vec2 point) {
    const Vec2 toFarCorner = terrain.size - point;
    const float fromEdge = std::min({point.x, point.y, toFarCorner.x, toFarCorner.y});
    // Squaring flattens the low ground and leaves the peaks. Noise of 0.5 gives 0.5 here, a hill
    // of 4.5 m, and noise of 0.7 gives 0.98, about 8.8 m. So tallestHill is a scale and not a cap.
    const float hills = Square(PerlinNoise(point.x / hillWidth + 3.3f, point.y / hillWidth + 7.7f)) * 2.0f;
    // On an edge the distance is 0 and so is the height; 22.5 m in, the ground has half its
    // height.
    return SmoothStep(0.0f, tallestHill * hills, fromEdge / foothills);
}

// A dune field beside the straight, with a ragged rim.
float SandAt(Vec2 point) {
    const Vec2 middle{terrain.size.x - sandWidth * 0.85f, terrain.size.y / 2.0f};
    // Shrinking the z offset makes the field longer that way, by 1 / 0.55, or about 1.8 times.
    const Vec2 offset = Scaled(point - middle, {1.0f, 0.55f});
    const float rim = sandWidth * (0.5f + 0.45f * PerlinNoise(point.x / 40.0f, point.y / 40.0f));
    // The bounds are reversed on purpose: the weight is 0 at the rim and 1 from 3 m inside it.
    // With the rim at 50, a distance of 48.5 gives 0.5.
    return InverseLerp(rim, rim - 3.0f, offset.Length());
}

// Heights lie on the corners of cells, so 65 samples are divided by 64 and the last falls exactly
// on the far edge. Paint belongs to the middle of a cell, hence the added half and the full 96.
Vec2 PointOf(float column, float row, int divisions) {
    return Scaled({column, row}, terrain.size) / static_cast<float>(divisions);
}

TerrainData RollingHills() {
    TerrainData data{.size = terrain.size,
                     .heightmapResolution = heightSamples,
                     .alphamapWidth = paintCells,
                     .alphamapHeight = paintCells,
                     .layerCount = 2};
    for (int row = 0; row < heightSamples; ++row) {
        for (int column = 0; column < heightSamples; ++column) {
            data.heights.push_back(HeightAt(PointOf(column, row, heightSamples - 1)));
        }
    }
    for (int row = 0; row < paintCells; ++row) {
        for (int column = 0; column < paintCells; ++column) {
            const float sand = SandAt(PointOf(column + 0.5f, row + 0.5f, paintCells));
            // Two weights per cell that add up to one, grass before sand. The renderer's
            // layerColors must keep the same order.
            data.layerWeights.insert(data.layerWeights.end(), {1.0f - sand, sand});
        }
    }
    return data;
}

}  // namespace

void AddTerrain() {
    const auto data = std::make_shared<const TerrainData>(RollingHills());
    SceneObject& hills = SceneObject::Create("Terrain", {{terrain.corner.x, 0.0f, terrain.corner.y}});
    auto& collider = hills.Add<TerrainCollider>();
    collider.SetData(data);
    collider.material = TerrainSurface();
    auto& renderer = hills.Add<TerrainRenderer>();
    renderer.data = data;
    renderer.layerColors = {palette::grass, palette::sand};
    AddSign("< GRASS AND SAND", {-16.0f, 0.0f, terrain.corner.y - 8.0f});
}

}  // namespace driftline::proving_ground

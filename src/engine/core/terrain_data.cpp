/*
 * Looks up heights and layer weights in flat arrays, clamping row and column to the edges; a
 * height is then blended from the four samples around the point.
 */
#include "engine/core/terrain_data.h"

namespace driftline {

float TerrainData::HeightSample(int row, int column) const {
    if (heights.empty()) {
        return 0.0f;
    }
    const int last = heightmapResolution - 1;
    return heights[ClampInt(row, 0, last) * heightmapResolution + ClampInt(column, 0, last)];
}

float TerrainData::HeightAt(float x, float z) const {
    const auto cells = static_cast<float>(heightmapResolution - 1);
    // With 5 samples over a size of 100, x = 30 gives 1.2: column 1, a fifth of the way to column
    // 2.
    const float across = InverseLerp(0.0f, size.x, x) * cells;
    const float along = InverseLerp(0.0f, size.y, z) * cells;
    const int column = FloorToInt(across);
    const int row = FloorToInt(along);
    const auto heightInRow = [&](int r) {
        // On the far edge column + 1 lies past the end, and HeightSample clamps it back.
        return Lerp(HeightSample(r, column), HeightSample(r, column + 1), across - std::floor(across));
    };
    return Lerp(heightInRow(row), heightInRow(row + 1), along - std::floor(along));
}

float TerrainData::LayerWeight(int row, int column, int layer) const {
    if (layerWeights.empty() || layer < 0 || layer >= layerCount) {
        return 0.0f;
    }
    const int cell =
        ClampInt(row, 0, alphamapHeight - 1) * alphamapWidth + ClampInt(column, 0, alphamapWidth - 1);
    // A cell's layers lie side by side: with 3 layers, layer 2 of cell 4 is at 14.
    return layerWeights[cell * layerCount + layer];
}

}  // namespace driftline

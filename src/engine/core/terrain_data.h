#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace driftline {

/// A height field with painted layers. It spans 0..size.x and 0..size.y along x and z from its object's
/// position. Rows run along z and columns along x.
struct TerrainData {
    Vec2 size{};
    int heightmapResolution = 0;  ///< Samples along each side; the outer ones lie on the edges.
    std::vector<float> heights;   ///< Metres, row after row.

    int alphamapWidth = 0;
    int alphamapHeight = 0;
    int layerCount = 0;
    std::vector<float> layerWeights;  ///< Indexed [row, column, layer].

    /// Outside the map these three give the nearest edge.
    float HeightSample(int row, int column) const;
    float HeightAt(float x, float z) const;
    float LayerWeight(int row, int column, int layer) const;
};

}  // namespace driftline

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"

namespace driftline {

/// Triangles, for drawing and for colliders. A triangle a, b, c faces along Cross(b - a, c - a): it is
/// clockwise when seen from the front. Normals, uvs and colors are each empty or one for every vertex.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    bool isReadable = true;  ///< The game may read and deform it.
    std::uint32_t revision = 0;

    /// Call it after an edit, so that whatever keeps a copy takes a new one.
    void MarkChanged() { ++revision; }
    /// Averages over the triangles that share a vertex, so an edge is sharp where its vertices are split.
    void RecalculateNormals();
    void RecalculateBounds() { bounds = Bounds::Around(vertices); }
    int TriangleCount() const { return Count(indices) / 3; }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace driftline

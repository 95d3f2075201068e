#include "engine/core/mesh.h"

namespace driftline {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3::zero);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::uint32_t a = indices[first];
        const std::uint32_t b = indices[first + 1];
        const std::uint32_t c = indices[first + 2];
        const Vec3 areaNormal = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += areaNormal;
        normals[b] += areaNormal;
        normals[c] += areaNormal;
    }
    for (Vec3& normal : normals) {
        // Tiny triangles give sums far below the length at which Normalized gives up.
        const float length = normal.Length();
        normal = length > 0.0f ? normal / length : Vec3::up;
    }
    MarkChanged();
}

}  // namespace driftline

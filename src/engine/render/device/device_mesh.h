#pragma once

#include <array>

#include "engine/core/mesh.h"
#include "engine/render/device/triangle_buffer.h"

namespace driftline {

/// Meshes in the form that the device reads, one after another.
struct PackedMesh {
    struct Vertex {
        Vec3 position{};
        std::array<std::int16_t, 4> normal{};
        Vec2 uv{};
        Pixel color{};
    };

    /// What a mesh lacks becomes white, and faces up.
    void Append(const Mesh& mesh, const Pose& pose = {}, Vec3 scale = Vec3::one);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

class DeviceMesh : public TriangleBuffer {
public:
    DeviceMesh();

    void Upload(const PackedMesh& mesh) {
        TriangleBuffer::Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices);
    }
};

/// Such a scale turns the order of a triangle's corners round.
inline bool Mirrors(Vec3 scale) {
    return scale.x * scale.y * scale.z < 0.0f;
}

}  // namespace driftline

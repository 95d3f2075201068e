/*
 * Packs meshes into the vertex layout that the device reads, posed and scaled, and joins several
 * into one buffer by shifting their indices.
 */
#include "engine/render/device/device_mesh.h"

#include <cstddef>

namespace driftline {

namespace {

using Vertex = PackedMesh::Vertex;

constexpr VertexField fields[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {4, GL_SHORT, offsetof(Vertex, normal)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
};

std::array<std::int16_t, 4> PackNormal(Vec3 normal) {
    // A NaN or an infinity has no defined conversion to a short, so such a normal becomes zero.
    const Vec3 unit = IsFinite(normal) ? normal.Normalized() * 32767.0f : Vec3::zero;
    return {static_cast<std::int16_t>(unit.x), static_cast<std::int16_t>(unit.y),
            static_cast<std::int16_t>(unit.z), 0};
}

}  // namespace

void PackedMesh::Append(const Mesh& mesh, const Pose& pose, Vec3 scale) {
    // Taken before the loop adds vertices: behind 100 earlier ones, the mesh's index 3 becomes
    // 103.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Normals take the inverse scale, which keeps them at right angles to a stretched surface.
    const Vec3 normalScale = Unscaled(Vec3::one, scale);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : Vec3::up;
        vertices.push_back({
            .position = pose.ToWorld(Scaled(mesh.vertices[i], scale)),
            .normal = PackNormal(pose.rotation * Scaled(normal, normalScale)),
            .uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2::zero,
            .color = Pixel::From(i < mesh.colors.size() ? mesh.colors[i] : Color::white),
        });
    }
    // A mirroring scale swaps the last two corners, 0, 2, 1 in place of 0, 1, 2, so that front
    // faces stay front faces.
    const std::size_t second = Mirrors(scale) ? 2 : 1;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (const std::size_t corner : {i, i + second, i + 3 - second}) {
            indices.push_back(first + mesh.indices[corner]);
        }
    }
}

DeviceMesh::DeviceMesh() : TriangleBuffer(fields, sizeof(Vertex)) {}

}  // namespace driftline

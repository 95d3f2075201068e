/*
 * Builds small meshes, materials and scene objects for tests and benchmarks to draw. The cube
 * consists of six turned copies of the card, and AddSun hangs its light on an object from
 * ObjectAt, so a light is placed just as a prop is.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

// Props for the renderer's tests and benchmarks.
namespace driftline {

/// A square of that size that faces a camera looking along +z.
inline MeshPtr CardMesh(float size = 1.0f) {
    const float half = size * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

inline MeshPtr CubeMesh() {
    const MeshPtr card = CardMesh();
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3 turn : {Vec3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        for (const std::uint32_t index : card->indices) {
            // Runs before the side's own corners are added, so Count is the index of its first
            // corner: 0 for the first side, 4 for the second, 20 for the last.
            mesh->indices.push_back(index + Count(mesh->vertices));
        }
        for (const Vec3 corner : card->vertices) {
            // The corner moves to z = -0.5 first and is then turned about the origin.
            mesh->vertices.push_back(Quat::Euler(turn) * corner.WithZ(-0.5f));
        }
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

inline MaterialPtr Share(const Material& material) {
    return std::make_shared<Material>(material);
}

inline MaterialPtr Unlit(Color color) {
    return Share({.shading = Shading::Unlit, .color = color});
}

inline SceneObject& ObjectAt(Vec3 position, Quat rotation = {}) {
    return SceneObject::Create("Prop", {position, rotation});
}

inline Light& AddSun(Quat rotation) {
    Light& sun = ObjectAt({}, rotation).Add<Light>();
    sun.kind = LightKind::Sun;
    return sun;
}

}  // namespace driftline

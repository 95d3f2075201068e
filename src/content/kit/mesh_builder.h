#pragma once

#include <span>

#include "engine/core/mesh.h"

namespace driftline {

/// Puts coloured shapes together into one mesh, which one vertex-coloured material then draws:
///
///     MeshBuilder lamp;
///     lamp.Add(shapes::Cylinder(0.08f, 5), palette::steel, {0, 2.5f, 0});
///     lamp.Add(shapes::BevelledBox({0.3f, 0.1f, 0.8f}, 0.03f), palette::white, {0, 5, 0.3f});
///     return lamp.Build();
class MeshBuilder {
public:
    /// The colour tints whatever colours the shape already has.
    MeshBuilder& Add(const Mesh& shape, Color color = Color::white, Vec3 position = {}, Quat rotation = {},
                     Vec3 scale = Vec3::one);
    /// Adds the shape and its mirror image across x = 0.
    MeshBuilder& AddPair(const Mesh& shape, Color color = Color::white, Vec3 position = {},
                         Quat rotation = {});

    /// Flat faces, their corners clockwise as seen from the front. Faces without an area are left out.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color = Color::white);
    /// The texture's bottom left is at a, and its top left at b.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = Color::white);
    MeshBuilder& ConvexPolygon(std::span<const Vec3> corners, Color color = Color::white);

    bool IsEmpty() const { return mesh.indices.empty(); }
    Mesh Build() const;
    MeshPtr Share() const { return std::make_shared<Mesh>(Build()); }

private:
    void AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color);

    Mesh mesh;
};

/// Rounds the shading across every edge whose faces meet at less than the crease angle, and joins the
/// vertices that then agree.
Mesh Smoothed(const Mesh& mesh, float creaseDegrees = 40.0f);
/// The mesh as seen from its other side.
Mesh InsideOut(Mesh mesh);
/// Scaled, turned and then moved. A negative scale mirrors it without turning it inside out.
Mesh Transformed(const Mesh& mesh, Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::one);

}  // namespace driftline

/*
 * Checks generated meshes by geometry instead of by listed vertices: the signed volume shows
 * whether a solid is closed and faces outward, and the normals show where it is smooth or sharp.
 */
#include "content/kit/shapes.h"

#include "support/world_test.h"

namespace driftline {
namespace {

/// Negative for a solid that is inside out, and wrong for one with a hole in its skin.
float VolumeOf(const Mesh& mesh) {
    // The volume of a closed mesh is the same from whatever point it is measured. A point off the
    // axes of symmetry lets a missing face show up in the sum.
    constexpr Vec3 anywhere{3, 5, 7};
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]] - anywhere; };
        const Vec3 faceNormal = Cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GT(Dot(faceNormal, mesh.normals[mesh.indices[i]]), 0.0f);
        // Each triangle forms a tetrahedron with the chosen point, whose signed volume is a sixth
        // of this product.
        volume += Dot(corner(0), faceNormal) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndFaceOutward) {
    const std::vector<Vec2> letterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The bevels cut 0.05 * 0.05 / 2 from edges 24 long in all, so 6 becomes 5.97. The L has an
    // area of 4 and a depth of 2, which gives 8.
    const std::tuple<const char*, Mesh, float> cases[] = {
        {"box", shapes::Box({1, 2, 3}), 6},
        {"bevelled box", shapes::BevelledBox({1, 2, 3}, 0.05f), 5.97f},
        {"wedge", shapes::Wedge({1, 2, 3}), 3},
        {"cylinder", shapes::Cylinder(1, 2, 48), 2 * pi},
        {"sphere", shapes::Sphere(1, 48), 4 * pi / 3},
        {"concave outline", shapes::Extrude(letterL, 2), 8},
        {"reversed outline", shapes::ExtrudeSideView({letterL.rbegin(), letterL.rend()}, 2), 8},
        {"mirrored pair", MeshBuilder().AddPair(shapes::Box(Vec3::one), Color::red, {2, 0, 0}).Build(), 2},
    };
    for (const auto& [name, mesh, volume] : cases) {
        EXPECT_NEAR(VolumeOf(mesh), volume, 0.05f) << name;
    }
}

TEST(Shapes, AreRoundedAlongTheirCurvesAndSharpAtTheirEdges) {
    const Mesh cylinder = shapes::Cylinder(1, 2, 12);
    // Each rim has one ring of 12 for the side and another for the cap, as their normals differ;
    // the caps add two centres.
    EXPECT_EQ(Count(cylinder.vertices), 4 * 12 + 2);
    for (std::size_t i = 0; i < cylinder.vertices.size(); ++i) {
        const Vec3 normal = cylinder.normals[i];
        // The radius is 1, so a side vertex without its height is already its unit normal.
        EXPECT_TRUE(IsNear(Abs(normal), Vec3::up) || IsNear(normal, cylinder.vertices[i].WithY(0)));
    }
}

}  // namespace
}  // namespace driftline

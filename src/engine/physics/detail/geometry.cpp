/*
 * Builds the Bullet shape for a ColliderShape and keeps the arrays that it points into. The
 * shape's origin is the centre of the described bounds, and Offset leads back to it. The
 * constructor settles the bounds first, because some builders size their shapes by them. In the
 * class, shape is declared last, so it is destroyed before its data.
 */
#include "engine/physics/detail/geometry.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletCollisionCommon.h>

namespace driftline {
namespace {

/// Bullet rounds a box's edges off by its margin, and pads a hull with it.
constexpr float boxMargin = 0.02f;
constexpr float hullMargin = 0.005f;
constexpr float thinnestHalfSize = 0.001f;
constexpr int mostHullCorners = 64;

std::vector<Vec3> ScaledVertices(const ColliderShape& description, Vec3 origin) {
    std::vector<Vec3> vertices = description.mesh->vertices;
    for (Vec3& vertex : vertices) {
        vertex = Scaled(vertex, description.meshScale) - origin;
    }
    return vertices;
}

std::unique_ptr<btConvexHullShape> Simplified(btConvexHullShape& hull) {
    // buildHull samples the surface with its margin, which would then be counted twice, since
    // BuildHull adds one again.
    hull.setMargin(0.0f);
    btShapeHull outline(&hull);
    outline.buildHull(0.0f, 1);
    if (outline.numVertices() == 0) {
        return std::make_unique<btConvexHullShape>(hull.getUnscaledPoints()[0], hull.getNumPoints());
    }
    return std::make_unique<btConvexHullShape>(outline.getVertexPointer()[0], outline.numVertices());
}

}  // namespace

Geometry::Geometry(const ColliderShape& description)
    : kind(description.kind),
      offset(description.bounds.center),
      bounds{.extents = Max(description.bounds.extents, Vec3::one * thinnestHalfSize)} {
    switch (kind) {
        case ColliderShape::Kind::None:
        case ColliderShape::Kind::Box: BuildBox(); break;
        case ColliderShape::Kind::Sphere: shape = std::make_unique<btSphereShape>(bounds.extents.x); break;
        case ColliderShape::Kind::Capsule: BuildCapsule(description); break;
        case ColliderShape::Kind::Hull: BuildHull(description); break;
        case ColliderShape::Kind::Triangles: BuildTriangles(description); break;
        case ColliderShape::Kind::Terrain: BuildTerrain(description); break;
    }
}

// Defined here because the header only declares btTriangleIndexVertexArray, and unique_ptr needs
// the whole type to delete it.
Geometry::~Geometry() = default;

const btConvexShape* Geometry::Convex() const {
    return shape->isConvex() ? static_cast<const btConvexShape*>(shape.get()) : nullptr;
}

float Geometry::Volume() const {
    const Vec3 size = bounds.Size();
    // Shapes other than boxes are reckoned as 0.6 of their bounds, so a size of 2 by 1 by 1 gives
    // 1.2.
    const float shareOfBox = kind == ColliderShape::Kind::Box ? 1.0f : 0.6f;
    return size.x * size.y * size.z * shareOfBox;
}

void Geometry::BuildBox() {
    shape = std::make_unique<btBoxShape>(ToBullet(bounds.extents));
    // The margin lies inside the box, so it has to be thinner than the box is: a half size of 0.01
    // gets 0.005, not 0.02.
    shape->setMargin(std::min(boxMargin, Smallest(bounds.extents) * 0.5f));
}

void Geometry::BuildCapsule(const ColliderShape& description) {
    const float radius = std::max(description.radius, thinnestHalfSize);
    // Bullet's height leaves out the round ends. A largest half size of 1 and a radius of 0.5 give
    // a shaft of 1, and 2 in all.
    const float shaft = 2.0f * (Largest(bounds.extents) - radius);
    if (description.axis == Axis::X) {
        shape = std::make_unique<btCapsuleShapeX>(radius, shaft);
    } else if (description.axis == Axis::Z) {
        shape = std::make_unique<btCapsuleShapeZ>(radius, shaft);
    } else {
        shape = std::make_unique<btCapsuleShape>(radius, shaft);
    }
}

void Geometry::BuildHull(const ColliderShape& description) {
    const std::vector<Vec3> points = ScaledVertices(description, offset);
    // The hull copies the points, so a local vector will do. The mesh must have at least one
    // vertex.
    auto hull = std::make_unique<btConvexHullShape>(&points[0].x, Count(points), sizeof(Vec3));
    hull->optimizeConvexHull();
    if (hull->getNumPoints() > mostHullCorners) {
        hull = Simplified(*hull);
    }
    hull->setMargin(hullMargin);
    hull->recalcLocalAabb();
    bounds = Grown(bounds, hullMargin);
    shape = std::move(hull);
}

void Geometry::BuildTriangles(const ColliderShape& description) {
    vertices = ScaledVertices(description, offset);
    indices.assign(description.mesh->indices.begin(), description.mesh->indices.end());
    const Vec3 scale = description.meshScale;
    // An odd number of negative factors turns the triangles inside out, and swapping two corners
    // turns them back. A scale of -1, 1, 1 needs it, while -1, -1, 1 does not.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    for (std::size_t i = 0; mirrored && i + 2 < indices.size(); i += 3) {
        std::swap(indices[i], indices[i + 1]);
    }
    triangles = std::make_unique<btTriangleIndexVertexArray>(
        Count(indices) / 3, indices.data(), 3 * sizeof(int), Count(vertices), &vertices[0].x, sizeof(Vec3));
    shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

void Geometry::BuildTerrain(const ColliderShape& description) {
    const TerrainData& terrain = *description.terrain;
    const int side = terrain.heightmapResolution;
    heights = terrain.heights;
    auto field = std::make_unique<btHeightfieldTerrainShape>(
        side, side, heights.data(), description.bounds.Low().y, description.bounds.High().y, 1, false);
    // A row of 129 samples has 128 cells, so 256 metres give cells of 2. The resolution must be at
    // least 2.
    const Vec2 cell = terrain.size / static_cast<float>(side - 1);
    field->setLocalScaling({cell.x, 1.0f, cell.y});
    shape = std::move(field);
}

}  // namespace driftline

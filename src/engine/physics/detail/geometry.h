#pragma once

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/collider_shape.h"

class btTriangleIndexVertexArray;

namespace driftline {

/// A Bullet shape together with the data that it points into.
class Geometry {
public:
    /// The kind must not be None.
    explicit Geometry(const ColliderShape& description);
    ~Geometry();

    ColliderShape::Kind Kind() const { return kind; }
    btCollisionShape& Shape() const { return *shape; }
    /// Null for triangles and terrain.
    const btConvexShape* Convex() const;
    /// From the collider's centre to the shape's origin.
    Vec3 Offset() const { return offset; }
    /// Around the shape's origin.
    const Bounds& LocalBounds() const { return bounds; }
    float Volume() const;

    /// Calls `visit(a, b, c)` for the triangles near a region, all in the shape's own space. Not for convex
    /// shapes.
    template <class Visit>
    void ForEachTriangle(const Bounds& region, Visit&& visit) const {
        struct Callback : btTriangleCallback {
            explicit Callback(Visit& visit) : visit(visit) {}
            void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
                visit(corners[0], corners[1], corners[2]);
            }
            Visit& visit;
        } callback(visit);
        static_cast<const btConcaveShape&>(*shape).processAllTriangles(&callback, ToBullet(region.Low()),
                                                                       ToBullet(region.High()));
    }

private:
    void BuildBox();
    void BuildCapsule(const ColliderShape& description);
    void BuildHull(const ColliderShape& description);
    void BuildTriangles(const ColliderShape& description);
    void BuildTerrain(const ColliderShape& description);

    ColliderShape::Kind kind;
    Vec3 offset;
    Bounds bounds;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::vector<float> heights;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace driftline

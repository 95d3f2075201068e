#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/physics/detail/collider_proxy.h"

namespace driftline {

/// The colliders of one body as one Bullet shape around the centre of mass, and how the mass lies in them.
class BodyShape {
public:
    enum class Change { None, Rearranged, Replaced };

    ~BodyShape();

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void MarkRearranged() { change = std::max(change, Change::Rearranged); }
    /// After Replaced the Bullet shape is a new one.
    Change Refresh(std::optional<Vec3> chosenCenterOfMass);

    btCollisionShape& Bullet();
    /// The middle of the solid colliders as they are now; the rest tell of the last refresh.
    Vec3 Centroid() const;
    Vec3 CenterOfMass() const { return centerOfMass; }
    /// About the body's own axes. It is taken around the centroid, so lowering the centre of mass leaves it
    /// alone.
    Vec3 InertiaPerKilogram() const { return inertiaPerKilogram; }
    /// Null for a body without solid colliders.
    const ColliderProxy* LargestSolid() const { return largestSolid; }

private:
    void Replace();
    void Arrange();
    void MeasureInertia();

    std::vector<ColliderProxy*> solids;
    std::vector<ColliderProxy*> triggers;
    Change change = Change::Replaced;
    Vec3 centroid;
    Vec3 centerOfMass;
    Vec3 inertiaPerKilogram = Vec3::one;
    const ColliderProxy* largestSolid = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape nothing;
};

}  // namespace driftline

#pragma once

#include "engine/core/mesh.h"
#include "engine/core/terrain_data.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace driftline {

class ColliderProxy;
class RigidBody;
struct ColliderShape;

enum class Axis { X, Y, Z };

/// A solid or a trigger volume. It is part of the nearest body on or above its object, and static scenery
/// when there is none. It follows the object's pose and scale. Its geometry is behind setters, so that
/// scenery costs nothing until it changes.
class Collider : public Component {
public:
    PhysicsMaterialPtr material;  ///< Null is the default material.

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);
    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 localPoint);

    /// Null for static scenery.
    RigidBody* Body() const;
    Bounds WorldBounds() const;

protected:
    void MarkReshaped();

    template <class T>
    void Change(T& setting, T value) {
        if (setting != value) {
            setting = value;
            MarkReshaped();
        }
    }

private:
    friend class ColliderProxy;

    /// The geometry at the given scale, whose axes may be negative.
    virtual ColliderShape Describe(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    bool trigger = false;
    Vec3 center;
    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    ColliderShape Describe(Vec3 scale) const override;

    Vec3 size = Vec3::one;
};

/// It stays round: the largest axis of the scale counts.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    ColliderShape Describe(Vec3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float newHeight);
    Axis Direction() const { return direction; }
    void SetDirection(Axis axis);

private:
    ColliderShape Describe(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;
};

/// The mesh's triangles, or the convex hull around them. On a body or as a trigger it is always the hull.
class MeshCollider : public Collider {
public:
    const MeshPtr& SharedMesh() const { return mesh; }
    /// Later edits of the mesh count only once it is set again.
    void SetMesh(MeshPtr newMesh);
    bool IsConvex() const { return convex; }
    void SetConvex(bool on);

private:
    ColliderShape Describe(Vec3 scale) const override;

    MeshPtr mesh;
    bool convex = false;
};

/// Static ground from a height field. Its object must be neither turned nor scaled.
class TerrainCollider : public Collider {
public:
    const std::shared_ptr<const TerrainData>& Data() const { return data; }
    void SetData(std::shared_ptr<const TerrainData> newData);

private:
    ColliderShape Describe(Vec3 scale) const override;

    std::shared_ptr<const TerrainData> data;
};

// For content: a collider in one line, as in `AddBoxCollider(zone, {4, 2, 4}).SetTrigger(true)`.

BoxCollider& AddBoxCollider(SceneObject& object, Vec3 size, Vec3 center = {});
SphereCollider& AddSphereCollider(SceneObject& object, float radius, Vec3 center = {});
CapsuleCollider& AddCapsuleCollider(SceneObject& object, float radius, float height, Vec3 center = {});
MeshCollider& AddMeshCollider(SceneObject& object, MeshPtr mesh);
MeshCollider& AddConvexCollider(SceneObject& object, MeshPtr mesh);

}  // namespace driftline

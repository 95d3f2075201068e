/*
 * Describes colliders as shapes at a given scale and marks what was built from them as out of date
 * when a setting changes. A proxy exists from OnEnable to OnDisable; the setters go through Change
 * or MarkReshaped, which reach the proxy only if there is one. Describe reads the fields afresh at
 * every call, so WorldBounds needs no proxy. A mesh or terrain without usable data is described by
 * an empty shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/contacts.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/rigid_body.h"

namespace driftline {
namespace {

using Kind = ColliderShape::Kind;

Vec3 UnitAlong(Axis axis) {
    return axis == Axis::X ? Vec3::right : axis == Axis::Y ? Vec3::up : Vec3::forward;
}

}  // namespace

SceneObject& Collision::Object() const {
    return body != nullptr ? body->Object() : collider->Object();
}

// Constructor and destructor are defined here because unique_ptr needs the complete ColliderProxy
// to delete it, and the header only declares that class.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool on) {
    Change(trigger, on);
}

void Collider::SetCenter(Vec3 localPoint) {
    Change(center, localPoint);
}

RigidBody* Collider::Body() const {
    return GetInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    const Pose placed{Object().PointToWorld(center), Object().Rotation()};
    const ColliderShape shape = Describe(Object().WorldScale());
    // A sphere's box must not turn with the object: at radius 1, a cube turned by 45 degrees about
    // Y would reach 1.41 along X and Z.
    return shape.bounds.Transformed(shape.kind == Kind::Sphere ? Pose{placed.position} : placed);
}

void Collider::MarkReshaped() {
    // Without a proxy there is nothing to mark; the next OnEnable makes one from the settings of
    // that time.
    if (proxy) {
        proxy->MarkForRebuild();
    }
}

void Collider::OnEnable() {
    proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable() {
    proxy.reset();
}

void Collider::OnParentChanged() {
    MarkReshaped();
}

void Collider::OnLayerChanged() {
    MarkReshaped();
}

void BoxCollider::SetSize(Vec3 newSize) {
    Change(size, newSize);
}

ColliderShape BoxCollider::Describe(Vec3 scale) const {
    // Size counts full edges and extents count halves, and a mirrored axis must not make them
    // negative: size 2 at scale -3 gives an extent of 3.
    return {.kind = Kind::Box, .bounds = {.extents = Abs(Scaled(size, scale)) * 0.5f}};
}

void SphereCollider::SetRadius(float newRadius) {
    Change(radius, newRadius);
}

ColliderShape SphereCollider::Describe(Vec3 scale) const {
    return {.kind = Kind::Sphere,
            .bounds = {.extents = Vec3::one * (std::abs(radius) * Largest(Abs(scale)))}};
}

void CapsuleCollider::SetRadius(float newRadius) {
    Change(radius, newRadius);
}

void CapsuleCollider::SetHeight(float newHeight) {
    Change(height, newHeight);
}

void CapsuleCollider::SetDirection(Axis axis) {
    Change(direction, axis);
}

ColliderShape CapsuleCollider::Describe(Vec3 scale) const {
    const Vec3 along = UnitAlong(direction);
    // Only the two axes across the capsule widen it, and only the one along it lengthens it.
    // Upright with radius 0.5, height 2 and scale (2, 3, 1), it gets radius 1 and half height 3.
    const float scaledRadius = std::abs(radius) * Largest(Scaled(Abs(scale), Vec3::one - along));
    const float halfHeight = 0.5f * height * Dot(Abs(scale), along);
    // Max keeps the bounds at least a ball's size when the height is less than the diameter.
    return {.kind = Kind::Capsule,
            .bounds = {.extents = Max(Vec3::one * scaledRadius, along * halfHeight)},
            .radius = scaledRadius,
            .axis = direction};
}

void MeshCollider::SetMesh(MeshPtr newMesh) {
    // This marks even when the pointer is the same, since the mesh behind it may have been edited;
    // Change would see no difference.
    mesh = std::move(newMesh);
    MarkReshaped();
}

void MeshCollider::SetConvex(bool on) {
    Change(convex, on);
}

ColliderShape MeshCollider::Describe(Vec3 scale) const {
    // A hull needs only vertices, but a triangle shape needs triangles as well.
    if (!mesh || mesh->vertices.empty() || (!convex && mesh->TriangleCount() == 0)) {
        return {};
    }
    const Bounds bounds = Bounds::Around(mesh->vertices);
    // The centre keeps the sign of the scale, so a mirrored mesh has its bounds on the other side,
    // while the extents stay positive.
    return {.kind = convex ? Kind::Hull : Kind::Triangles,
            .bounds = {Scaled(bounds.center, scale), Abs(Scaled(bounds.extents, scale))},
            .mesh = mesh.get(),
            .meshScale = scale};
}

void TerrainCollider::SetData(std::shared_ptr<const TerrainData> newData) {
    data = std::move(newData);
    MarkReshaped();
}

ColliderShape TerrainCollider::Describe(Vec3 /*scale*/) const {
    const int side = data ? data->heightmapResolution : 0;
    // One sample a side spans no ground, and the heights must fill the whole square. This also
    // keeps minmax below from an empty range.
    if (side < 2 || Count(data->heights) != side * side) {
        return {};
    }
    const auto [lowest, highest] = std::ranges::minmax(data->heights);
    return {.kind = Kind::Terrain,
            .bounds = Bounds::Between({0.0f, lowest, 0.0f}, {data->size.x, highest, data->size.y}),
            .terrain = data.get()};
}

BoxCollider& AddBoxCollider(SceneObject& object, Vec3 size, Vec3 center) {
    BoxCollider& box = object.Add<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    return box;
}

SphereCollider& AddSphereCollider(SceneObject& object, float radius, Vec3 center) {
    SphereCollider& sphere = object.Add<SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetCenter(center);
    return sphere;
}

CapsuleCollider& AddCapsuleCollider(SceneObject& object, float radius, float height, Vec3 center) {
    CapsuleCollider& capsule = object.Add<CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetCenter(center);
    return capsule;
}

MeshCollider& AddMeshCollider(SceneObject& object, MeshPtr mesh) {
    MeshCollider& collider = object.Add<MeshCollider>();
    // Until this call the new collider has no mesh and describes itself as empty.
    collider.SetMesh(std::move(mesh));
    return collider;
}

MeshCollider& AddConvexCollider(SceneObject& object, MeshPtr mesh) {
    MeshCollider& collider = AddMeshCollider(object, std::move(mesh));
    collider.SetConvex(true);
    return collider;
}

}  // namespace driftline

#pragma once

#include <optional>

#include "engine/physics/detail/geometry.h"

class btCollisionObject;
struct btDbvtNode;

namespace driftline {

class BodyProxy;
class Simulation;
struct ColliderTree;

/// The simulation's side of a live collider. Changes are only noted, and Sync catches up with them before the
/// next query or step. Geometry, pose and body are there only for a proxy that is in the index.
class ColliderProxy final : public Tracked, private MoveWatcher {
public:
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy() override;

    /// Null unless the collider is live.
    static ColliderProxy* Of(const Collider& collider) { return collider.proxy.get(); }

    void MarkForRebuild();
    void ForgetBody();
    void Sync();

    Collider& Owner() const { return collider; }
    int Layer() const { return collider.Object().Layer(); }
    /// Rises in the order of enabling, which gives notifications an order that repeats from run to run.
    std::uint64_t Serial() const { return serial; }
    bool IsTrigger() const { return trigger; }
    bool IsCharacter() const { return character; }
    bool IsMover() const { return body != nullptr || character; }
    bool HasGeometry() const { return geometry.has_value(); }
    BodyProxy* Body() const { return body; }

    const Geometry& Shape() const { return *geometry; }
    const Pose& WorldPose() const { return worldPose; }
    const Bounds& WorldBounds() const { return worldBounds; }
    /// From the body's origin, in metres along its axes.
    const Pose& PoseOnBody() const { return poseOnBody; }

    int indexOnBody = 0;
    Vec3 sweptUpTo;  ///< How far the object's way has been searched for things that a trigger passed through.
    ColliderTree* tree = nullptr;
    btDbvtNode* leaf = nullptr;

private:
    void OnMoved() override;

    void Dismantle();
    void Build();
    void Place();
    void PlaceOnBody();
    void PlaceAsScenery();
    Vec3 ShapeOrigin() const { return Scaled(collider.Center(), scale) + geometry->Offset(); }

    Collider& collider;
    Simulation& simulation;
    std::uint64_t serial;
    bool character;
    bool trigger = false;
    bool needsRebuild = true;
    Vec3 scale;
    Pose worldPose;
    Bounds worldBounds;
    BodyProxy* body = nullptr;
    Pose poseOnBody;
    std::optional<std::uint32_t> revisionsUpToBody;
    std::optional<Geometry> geometry;
    std::unique_ptr<btCollisionObject> scenery;
    ListLink<ColliderProxy> changedLink{this};
    ListLink<ColliderProxy> moverLink{this};
};

}  // namespace driftline

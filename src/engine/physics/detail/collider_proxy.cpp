/*
 * Keeps the geometry of one collider in step with its scene object and enters it in the index, and
 * then on a body's shape or as static scenery where either applies. Moves and rebuild requests
 * merely queue the proxy with the simulation; Sync later dismantles and builds if it must, then
 * places. Dismantling relies on the flags and bounds of the previous build, so it has to come
 * before Build overwrites them.
 */
#include "engine/physics/detail/collider_proxy.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/simulation.h"

namespace driftline {

ColliderProxy::ColliderProxy(Collider& collider)
    : sweptUpTo(collider.Object().Position()),
      collider(collider),
      simulation(Simulation::Current()),
      serial(simulation.NextSerial()),
      character(dynamic_cast<CharacterController*>(&collider) != nullptr) {
    collider.Object().AddMoveWatcher(*this);
    MarkForRebuild();
}

ColliderProxy::~ColliderProxy() {
    collider.Object().RemoveMoveWatcher(*this);
    Dismantle();
}

void ColliderProxy::MarkForRebuild() {
    needsRebuild = true;
    OnMoved();
}

void ColliderProxy::ForgetBody() {
    body = nullptr;
    MarkForRebuild();
}

void ColliderProxy::OnMoved() {
    // However often the object moves between two syncs, it is queued once.
    if (!changedLink.IsLinked()) {
        simulation.changedColliders.Append(changedLink);
    }
}

void ColliderProxy::Sync() {
    changedLink.Leave();
    const SceneObject& object = collider.Object();
    if (!IsFinite(object.WorldPose()) || !IsFinite(object.WorldScale())) {
        Dismantle();
        // The proxy stays out of the index until a later change queues it again, and then it has
        // to be built anew.
        needsRebuild = true;
        return;
    }
    // A change of parent runs game code, which may ask a question, before the collider is told of it.
    const bool hasLeftBody = body != nullptr && !object.IsWithin(body->Object());
    // The exchange stands first so that it runs, and clears the flag, whatever the other
    // conditions say. The scale counts because it is built into the geometry.
    if (std::exchange(needsRebuild, false) || hasLeftBody || object.WorldScale() != scale) {
        Dismantle();
        Build();
    }
    if (geometry) {
        Place();
    }
}

// The geometry goes last, because the scenery object points to its shape. A proxy with geometry
// has also been placed, so its leaf in the index is there to remove.
void ColliderProxy::Dismantle() {
    if (!geometry) {
        return;
    }
    ColliderIndex::Remove(*this);
    if (!trigger) {
        simulation.WakeBodiesIn(worldBounds);
    }
    if (scenery) {
        simulation.dynamics.RemoveScenery(*scenery);
        scenery.reset();
    }
    if (body != nullptr) {
        std::exchange(body, nullptr)->Shape().Remove(*this);
    }
    moverLink.Leave();
    // Makes the next PlaceOnBody work out the pose even if the sum of revisions happens to be the
    // same.
    revisionsUpToBody.reset();
    geometry.reset();
}

void ColliderProxy::Build() {
    using Kind = ColliderShape::Kind;
    scale = collider.Object().WorldScale();
    trigger = collider.IsTrigger();
    ColliderShape description = collider.Describe(scale);
    if (description.kind == Kind::None) {
        return;
    }
    // Characters and terrain never join a body, even when they sit below one in the scene.
    if (!character && description.kind != Kind::Terrain) {
        body = BodyProxy::Nearest(&collider.Object());
    }
    // Triangles stay as they are only for a collider that has no body and is no trigger.
    if (description.kind == Kind::Triangles && (body != nullptr || trigger)) {
        description.kind = Kind::Hull;
    }
    geometry.emplace(description);
    geometry->Shape().setUserPointer(this);
    // Add sorts by IsTrigger, so the trigger flag must be set by now.
    if (body != nullptr) {
        body->Shape().Add(*this);
    }
    if (IsMover()) {
        simulation.movers.Append(moverLink);
    }
}

void ColliderProxy::Place() {
    if (scenery) {
        // Wakes what rested at the old place, before the bounds are overwritten.
        simulation.WakeBodiesIn(worldBounds);
    }
    worldPose = Compose(collider.Object().WorldPose(), {ShapeOrigin()});
    worldBounds = geometry->LocalBounds().Transformed(worldPose);
    simulation.index.Update(*this);
    if (body != nullptr) {
        PlaceOnBody();
    } else if (!trigger && !character) {
        PlaceAsScenery();
    }
}

// Going by the local poses keeps the result free of the rounding that world poses have far from the origin.
void ColliderProxy::PlaceOnBody() {
    const SceneObject* top = &body->Object();
    std::uint32_t revisions = 0;
    for (const SceneObject* link = &collider.Object(); link != top; link = link->Parent()) {
        revisions += link->LocalRevision();
    }
    // The body's own revision is not in the sum, so a body that merely moves costs its colliders
    // nothing here.
    if (std::exchange(revisionsUpToBody, revisions) == revisions) {
        return;
    }
    // Works outwards from the shape: an origin of (0, 1, 0) on an unrotated link at (2, 0, 0),
    // under a parent of world scale 2, ends at (4, 1, 0).
    poseOnBody = {ShapeOrigin()};
    for (const SceneObject* link = &collider.Object(); link != top; link = link->Parent()) {
        const Vec3 position = Scaled(link->LocalPosition(), link->Parent()->WorldScale());
        poseOnBody = Compose({position, link->LocalRotation()}, poseOnBody);
    }
    if (!trigger) {
        body->Shape().MarkRearranged();
    }
}

void ColliderProxy::PlaceAsScenery() {
    if (scenery) {
        simulation.dynamics.MoveScenery(*scenery, ToBullet(worldPose));
        // These are the new bounds; Place has seen to the old ones.
        simulation.WakeBodiesIn(worldBounds);
        return;
    }
    scenery = std::make_unique<btCollisionObject>();
    scenery->setCollisionShape(&geometry->Shape());
    scenery->setWorldTransform(ToBullet(worldPose));
    simulation.dynamics.AddScenery(*scenery);
}

}  // namespace driftline

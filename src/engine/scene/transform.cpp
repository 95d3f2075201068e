/*
 * Treats local poses as the source and works out world poses on demand. Setters end in
 * MarkLocalChange, which marks the subtree stale; the next read runs Recalculate, which asks the
 * parent first and so refreshes stale ancestors on the way. World setters convert into the
 * parent's space and go through the local ones.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace driftline {

void Transform::SetLocalPose(const Pose& pose) {
    local = {pose.position, pose.rotation.Normalized()};
    MarkLocalChange();
}

void Transform::SetLocalPosition(Vec3 position) {
    local.position = position;
    MarkLocalChange();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkLocalChange();
}

void Transform::SetWorldPose(const Pose& pose) {
    if (parent == nullptr) {
        SetLocalPose(pose);
    } else {
        SetLocalPose({parent->PointToLocal(pose.position), parent->Rotation().Inverse() * pose.rotation});
    }
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent != nullptr ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, worldAxis);
    // Multiplying by the turn from the left applies it in world axes. Half a turn about the up
    // axis through x 1 takes an object from x 3 to x -1.
    SetWorldPose({worldPoint + turn * (Position() - worldPoint), turn * Rotation()});
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    const Vec3 direction = (worldPoint - Position()).Normalized();
    if (direction != Vec3::zero) {
        SetRotation(Quat::Look(direction, up));
    }
}

void Transform::AddMoveWatcher(MoveWatcher& watcher) {
    watchers.push_back(&watcher);
    // A stale transform announces nothing, so it is refreshed here; otherwise the next move would
    // go unreported.
    Placed();
}

void Transform::RemoveMoveWatcher(MoveWatcher& watcher) {
    std::erase(watchers, &watcher);
}

void Transform::MarkLocalChange() {
    // Counted outside MarkStale, which returns early when the transform is already stale.
    ++localRevision;
    MarkStale();
}

void Transform::Recalculate() const {
    if (parent == nullptr) {
        world = {local, localScale};
    } else {
        world.pose = {parent->PointToWorld(local.position), parent->Rotation() * local.rotation};
        world.scale = Scaled(parent->WorldScale(), localScale);
    }
    stale = false;
}

void Transform::MarkStale() {
    if (stale) {
        return;
    }
    stale = true;
    for (Transform* child : children) {
        child->MarkStale();
    }
    // OnMoved must not add or remove watchers of this transform, since the loop is walking that
    // list.
    for (MoveWatcher* watcher : watchers) {
        watcher->OnMoved();
    }
}

}  // namespace driftline

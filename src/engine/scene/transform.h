#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/rotation.h"

namespace driftline {

class SceneObject;

/// For engine components that keep a copy of a pose and must not poll it.
class MoveWatcher {
public:
    /// The world pose or scale changed. It is not said again until one of them has been read, and it comes in
    /// the middle of the change: make a note, and read the pose later.
    virtual void OnMoved() = 0;

protected:
    ~MoveWatcher() = default;
};

/// The place of a scene object. Scales multiply axis by axis down the tree, so nothing is ever skewed.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject* Parent() const { return parent; }
    /// Copy the list before a loop that adds children or moves them elsewhere.
    const std::vector<SceneObject*>& Children() const { return children; }

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEulerAngles() const { return local.rotation.EulerAngles(); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, rotation}); }
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const { return Placed().pose; }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vec3 WorldScale() const { return Placed().scale; }
    void SetWorldPose(const Pose& pose);
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * Vec3::right; }
    Vec3 Up() const { return Rotation() * Vec3::up; }
    Vec3 Forward() const { return Rotation() * Vec3::forward; }

    /// Points follow position, rotation and scale; directions follow the rotation alone.
    Vec3 PointToWorld(Vec3 point) const { return WorldPose().ToWorld(Scaled(point, WorldScale())); }
    Vec3 PointToLocal(Vec3 point) const { return Unscaled(WorldPose().ToLocal(point), WorldScale()); }
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Rotation().Inverse() * direction; }

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(local.rotation * turn); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::up);

    /// Counts the writes to the local pose and scale, and the changes of parent.
    std::uint32_t LocalRevision() const { return localRevision; }
    void AddMoveWatcher(MoveWatcher& watcher);
    void RemoveMoveWatcher(MoveWatcher& watcher);

protected:
    Transform() = default;
    ~Transform() = default;

    void MarkLocalChange();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;

private:
    struct WorldPlace {
        Pose pose;
        Vec3 scale = Vec3::one;
    };

    const WorldPlace& Placed() const {
        if (stale) {
            Recalculate();
        }
        return world;
    }

    void Recalculate() const;
    void MarkStale();

    Pose local;
    Vec3 localScale = Vec3::one;
    mutable WorldPlace world;
    mutable bool stale = true;  ///< A stale transform has only stale descendants.
    std::uint32_t localRevision = 0;
    std::vector<MoveWatcher*> watchers;
};

}  // namespace driftline

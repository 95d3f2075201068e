#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/bounds.h"

namespace driftline {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), {q.x(), q.y(), q.z(), q.w()}};
}

/// The inner pose, which is given in the outer one's space, in the space that the outer one is given in.
inline Pose Compose(const Pose& outer, const Pose& inner) {
    return {outer.ToWorld(inner.position), outer.rotation * inner.rotation};
}

inline Pose RelativeTo(const Pose& outer, const Pose& pose) {
    return {outer.ToLocal(pose.position), outer.rotation.Inverse() * pose.rotation};
}

inline Bounds RelativeTo(const Pose& outer, const Bounds& region) {
    return region.Transformed(RelativeTo(outer, Pose{}));
}

inline bool IsFinite(const Pose& pose) {
    return IsFinite(pose.position) && IsFinite(pose.rotation);
}

inline Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.center, bounds.extents + Vec3::one * margin};
}

/// The room that a box passes through on a straight way.
inline Bounds Swept(const Bounds& bounds, Vec3 motion) {
    return {bounds.center + motion * 0.5f, bounds.extents + Abs(motion) * 0.5f};
}

inline float Smallest(Vec3 v) {
    return std::min(std::min(v.x, v.y), v.z);
}

inline float Largest(Vec3 v) {
    return std::max(std::max(v.x, v.y), v.z);
}

}  // namespace driftline

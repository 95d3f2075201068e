#pragma once

#include "engine/scene/scene_object.h"

namespace driftline::fennic {

/// Moves an object's local pose a share of the way toward a target.
inline void EaseToward(SceneObject& object, const Pose& target, float share) {
    object.SetLocalPose({Lerp(object.LocalPosition(), target.position, share),
                         Lerp(object.LocalRotation(), target.rotation, share)});
}

inline void EaseToward(SceneObject& object, Vec3 localPosition, float share) {
    object.SetLocalPosition(Lerp(object.LocalPosition(), localPosition, share));
}

inline void EaseToward(SceneObject& object, Quat localRotation, float share) {
    object.SetLocalRotation(Lerp(object.LocalRotation(), localRotation, share));
}

}  // namespace driftline::fennic

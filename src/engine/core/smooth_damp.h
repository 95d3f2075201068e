#pragma once

#include "engine/core/vector.h"

namespace driftline {

/// One step of a critically damped approach that never passes its target. The caller keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt,
                float maxSpeed = infinity);
/// For degrees, the shortest way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = infinity);

}  // namespace driftline

/*
 * The vector overload does the whole step; the float one runs it along x, and the angle one first
 * moves the target to the nearest equivalent turn. `velocity` carries state from call to call, so
 * each smoothed value needs its own.
 */
#include "engine/core/smooth_damp.h"

namespace driftline {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    // Keeps omega finite: a smoothTime of 0 gives 20000.
    const float time = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = ClampLength(current - target, maxSpeed * time);
    const Vec3 travel = (velocity + change * omega) * dt;
    velocity = (velocity - travel * omega) * decay;

    const Vec3 result = current - change + (change + travel) * decay;
    // Positive when the step has carried the result past the target.
    if (Dot(target - current, result - target) > 0.0f) {
        velocity = Vec3::zero;
        return target;
    }
    return result;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    Vec3 alongX{velocity, 0, 0};
    const Vec3 result = SmoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, alongX, smoothTime, dt, maxSpeed);
    velocity = alongX.x;
    return result.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed) {
    // From 350 to 10 this aims at 370, so the result may leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt, maxSpeed);
}

}  // namespace driftline

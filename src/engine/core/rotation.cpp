/*
 * Builds, blends and measures rotations, using glm for the quaternion arithmetic. Directions too
 * short to normalize come back as zero vectors, and the functions here test for that and fall back
 * to the identity or to a substitute axis.
 */
#include "engine/core/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace driftline {
namespace {

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}

// The order differs: glm's constructor takes w first, while Quat lists it last.
glm::quat ToGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product vanishes when the direction is vertical, and right is then perpendicular
    // to it.
    const Vec3 level = Cross(Vec3::up, direction).Normalized();
    return level == Vec3::zero ? Vec3::right : level;
}

/// Rounding noise just below zero reads as 0, not as 359.99999.
float PositiveDegrees(float radians) {
    const float degrees = radians * radiansToDegrees;
    // -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -1e-4f ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

Quat Quat::Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return Yaw(yaw) * AngleAxis(pitch, Vec3::right) * AngleAxis(roll, Vec3::forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = axis.Normalized();
    if (degrees == 0.0f || direction == Vec3::zero) {
        return identity;
    }
    return FromGlm(glm::angleAxis(degrees * degreesToRadians, ToGlm(direction)));
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
    const Vec3 ahead = forward.Normalized();
    if (ahead == Vec3::zero) {
        return identity;
    }
    Vec3 side = Cross(up, ahead).Normalized();
    // Happens when up runs along the view direction and so cannot settle the roll.
    if (side == Vec3::zero) {
        side = AnyPerpendicular(ahead);
    }
    // The columns are where right, up and forward end up. Crossing ahead with side yields a true
    // up, even if the given one was tilted.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(side), ToGlm(Cross(ahead, side)), ToGlm(ahead))));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    // Opposite directions have no cross product, yet any perpendicular axis serves for the half
    // turn.
    return AngleAxis(Angle(from, to), axis == Vec3::zero ? AnyPerpendicular(from.Normalized()) : axis);
}

Vec3 Quat::EulerAngles() const {
    const Vec3 side = *this * Vec3::right;
    const Vec3 top = *this * Vec3::up;
    const Vec3 ahead = *this * Vec3::forward;
    // The horizontal length of the forward direction, which is the cosine of the pitch.
    const float level = std::sqrt(Square(ahead.x) + Square(ahead.z));
    const float pitch = PositiveDegrees(std::atan2(-ahead.y, level));
    // Straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (level < 1e-4f) {
        return {pitch, PositiveDegrees(std::atan2(-side.z, side.x)), 0.0f};
    }
    // side.y and top.y are the sine and cosine of the roll, both scaled by the cosine of the
    // pitch, which cancels in atan2.
    return {pitch, PositiveDegrees(std::atan2(ahead.x, ahead.z)), PositiveDegrees(std::atan2(side.y, top.y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!std::isfinite(length) || length <= shortestDirection) {
        return identity;
    }
    return {x / length, y / length, z / length, w / length};
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result lies in 0..180.
    return 2.0f * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * radiansToDegrees;
}

Quat Lerp(Quat from, Quat to, float t) {
    // Flips the end when it lies on the far side, so that the blend takes the shorter way round.
    const glm::quat nearerEnd = ToGlm(to) * Sign(glm::dot(ToGlm(from), ToGlm(to)));
    return FromGlm(ToGlm(from) * (1.0f - Clamp01(t)) + nearerEnd * Clamp01(t)).Normalized();
}

Quat Slerp(Quat from, Quat to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

Quat RotateToward(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // For 90 degrees apart and a limit of 30, this goes a third of the way. With a limit of 0 or
    // more, equal rotations return before the division by their zero angle.
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

bool IsFinite(Quat rotation) {
    return IsFinite(Vec3{rotation.x, rotation.y, rotation.z}) && std::isfinite(rotation.w);
}

}  // namespace driftline

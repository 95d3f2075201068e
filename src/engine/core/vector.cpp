/*
 * Computes limited steps, projections, turns and angles of vectors. Two templates hold the logic
 * that the Vec2 and Vec3 overloads share. Slerp and Angle first test for vectors without a
 * direction, which Normalized turns into exactly zero, and give those a result of their own.
 */
#include "engine/core/vector.h"

#include "engine/core/rotation.h"

namespace driftline {
namespace {

// (3, 4) limited to 2.5 becomes (1.5, 2). The second test keeps a zero vector from being divided
// by its length when maxLength is negative.
template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    const float length = v.Length();
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

template <class Vector>
Vector Stepped(Vector current, Vector target, float maxDistance) {
    // The last step returns the target itself, so a caller may test for arrival with ==.
    const bool arrives = Distance(current, target) <= maxDistance;
    return arrives ? target : current + Shortened(target - current, maxDistance);
}

float QuotientOrZero(float value, float divisor) {
    return divisor == 0.0f ? 0.0f : value / divisor;
}

}  // namespace

Vec3 Unscaled(Vec3 v, Vec3 divisors) {
    return {QuotientOrZero(v.x, divisors.x), QuotientOrZero(v.y, divisors.y),
            QuotientOrZero(v.z, divisors.z)};
}

Vec2 MoveToward(Vec2 current, Vec2 target, float maxDistance) {
    return Stepped(current, target, maxDistance);
}

Vec3 MoveToward(Vec3 current, Vec3 target, float maxDistance) {
    return Stepped(current, target, maxDistance);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

// The length of `onto` has no influence. Without a direction it gives zero, and ProjectOnPlane
// then returns v unchanged.
Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

// The normal must have length 1, as it enters the product twice: (1, -1, 0) off the up axis gives
// (1, 1, 0).
Vec3 Reflect(Vec3 v, Vec3 unitNormal) {
    return v - unitNormal * (2.0f * Dot(v, unitNormal));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (from.Normalized() == Vec3::zero || to.Normalized() == Vec3::zero) {
        return Lerp(from, to, t);
    }
    // Only the direction is turned; the length is lerped separately and multiplied back in.
    const Quat turn = Slerp(Quat::identity, Quat::FromTo(from, to), t);
    return turn * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}

float Angle(Vec2 a, Vec2 b) {
    return Angle(Vec3{a.x, a.y, 0}, Vec3{b.x, b.y, 0});
}

float Angle(Vec3 a, Vec3 b) {
    if (a.Normalized() == Vec3::zero || b.Normalized() == Vec3::zero) {
        return 0.0f;
    }
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine
    // loses precision.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * radiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Sign gives 1 for a zero product, so opposite vectors give 180 and not 0.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

}  // namespace driftline

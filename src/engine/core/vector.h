/*
 * Value types for two and three dimensions, with the arithmetic that the rest of the engine's
 * geometry builds on. Operators return new vectors, and the compound assignments are written in
 * terms of them, so each formula exists once. Normalized is where short vectors are caught: it
 * gives exactly zero, which callers can compare with ==. The small functions are inline here,
 * while the longer ones are only declared.
 */
#pragma once

#include "engine/core/scalar.h"

namespace driftline {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow below the structs.
    static const Vec2 zero, one;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor must not be 0, as nothing here tests it. Normalized checks the length before it
    // divides.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    // Compares exactly, without a tolerance, so two results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    // Enough for comparing lengths, and it saves the square root.
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const;
};

/// Left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Declared here and defined after the struct, as for Vec2.
    static const Vec3 zero, one, right, left, up, down, forward, back;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec3& operator/=(float divisor) { return *this = *this / divisor; }
    // Exact as well. A vector that holds a NaN is not even equal to itself.
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const;

    // These three return a copy with one axis replaced and leave the vector itself as it was:
    // WithY(0) flattens a direction onto the ground plane.
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
};

inline constexpr Vec2 Vec2::zero{0, 0};
inline constexpr Vec2 Vec2::one{1, 1};
inline constexpr Vec3 Vec3::zero{0, 0, 0};
inline constexpr Vec3 Vec3::one{1, 1, 1};
inline constexpr Vec3 Vec3::right{1, 0, 0};
inline constexpr Vec3 Vec3::left{-1, 0, 0};
inline constexpr Vec3 Vec3::up{0, 1, 0};
inline constexpr Vec3 Vec3::down{0, -1, 0};
inline constexpr Vec3 Vec3::forward{0, 0, 1};
inline constexpr Vec3 Vec3::back{0, 0, -1};

/// Vectors up to this length have no direction.
inline constexpr float shortestDirection = 1e-5f;

// Defined outside the struct because it needs shortestDirection, which is declared after it.
inline Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > shortestDirection ? *this / length : zero;
}

inline Vec3 Vec3::Normalized() const {
    // A NaN length fails the comparison below, so such a vector also becomes zero.
    const float length = Length();
    return length > shortestDirection ? *this / length : zero;
}

// Lets the factor stand on either side of the vector.
constexpr Vec2 operator*(float factor, Vec2 v) {
    return v * factor;
}

constexpr Vec3 operator*(float factor, Vec3 v) {
    return v * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// For unit vectors this is the cosine of the angle between them; it is negative when they point
// apart by more than 90 degrees.
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Cross(up, forward) is right.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    // Swapping the arguments negates the result, and parallel vectors give zero. The length is
    // that of both vectors multiplied, times the sine of the angle between them.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The product axis by axis.
constexpr Vec2 Scaled(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

constexpr Vec3 Scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Works on each axis alone, so the result may be neither argument: (1, 5, 0) and (2, 3, 0) give
// (1, 3, 0). With Max it yields the corners of a box around points.
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// Of v and -v, the larger number on each axis is the one without its minus sign.
constexpr Vec3 Abs(Vec3 v) {
    return Max(v, -v);
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

// The factor is clamped: 1.5 gives `to` and -1 gives `from`, never a point beyond the ends.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

// False as soon as one axis is infinite or NaN.
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The quotient axis by axis; an axis whose divisor is 0 gives 0.
Vec3 Unscaled(Vec3 v, Vec3 divisors);
// A step of at most maxDistance that does not overshoot. A negative distance moves away from the
// target.
Vec2 MoveToward(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveToward(Vec3 current, Vec3 target, float maxDistance);
// Keeps the direction and only ever shortens, provided that maxLength is not negative.
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
// What remains of v once its part along the normal is taken away; the normal may have any length.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 unitNormal);
/// Turns the direction evenly and lerps the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Degrees in 0..180; 0 when either vector has no direction.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// Degrees in -180..180. About the up axis, positive turns forward toward right.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

}  // namespace driftline

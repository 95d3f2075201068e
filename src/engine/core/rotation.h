#pragma once

#include "engine/core/vector.h"

namespace driftline {

/// A rotation. Angles are degrees: positive yaw turns forward toward right, positive pitch turns it down.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quat identity;

    /// Applies roll (z), then pitch (x), then yaw (y).
    static Quat Euler(float pitch, float yaw, float roll);
    static Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat Yaw(float degrees) { return AngleAxis(degrees, Vec3::up); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// The identity when forward has no direction.
    static Quat Look(Vec3 forward, Vec3 up = Vec3::up);
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Pitch, yaw and roll, each in 0..360.
    Vec3 EulerAngles() const;
    /// The identity for a quaternion that is zero or not finite.
    Quat Normalized() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    /// The right-hand rotation is applied first.
    constexpr Quat operator*(Quat other) const {
        const Vec3 a{x, y, z};
        const Vec3 b{other.x, other.y, other.z};
        const Vec3 axis = b * w + a * other.w + Cross(a, b);
        return {axis.x, axis.y, axis.z, w * other.w - Dot(a, b)};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twiceCross = Cross(axis, v) * 2.0f;
        return v + twiceCross * w + Cross(axis, twiceCross);
    }

    constexpr bool operator==(const Quat&) const = default;
};

inline constexpr Quat Quat::identity{0, 0, 0, 1};

/// Degrees in 0..180.
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateToward(Quat current, Quat target, float maxDegrees);
bool IsFinite(Quat rotation);

struct Pose {
    Vec3 position{};
    Quat rotation{};

    constexpr Vec3 ToWorld(Vec3 localPoint) const { return position + rotation * localPoint; }
    constexpr Vec3 ToLocal(Vec3 worldPoint) const { return rotation.Inverse() * (worldPoint - position); }
    constexpr bool operator==(const Pose&) const = default;
};

}  // namespace driftline

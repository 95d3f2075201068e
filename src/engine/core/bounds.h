#pragma once

#include <span>

#include "engine/core/rotation.h"

namespace driftline {

/// A box along the axes.
struct Bounds {
    Vec3 center{};
    Vec3 extents{};  ///< Half the size.

    static constexpr Bounds Between(Vec3 low, Vec3 high) {
        return {(low + high) * 0.5f, (high - low) * 0.5f};
    }
    static Bounds Around(std::span<const Vec3> points);

    constexpr Vec3 Low() const { return center - extents; }
    constexpr Vec3 High() const { return center + extents; }
    constexpr Vec3 Size() const { return extents * 2.0f; }
    constexpr Vec3 ClosestPoint(Vec3 point) const { return Min(Max(point, Low()), High()); }
    constexpr bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;

    void Include(Vec3 point) { *this = Between(Min(Low(), point), Max(High(), point)); }
    void Include(const Bounds& other) { *this = Between(Min(Low(), other.Low()), Max(High(), other.High())); }
    /// The box around this one once it is scaled, turned and moved.
    Bounds Transformed(const Pose& pose, Vec3 scale = Vec3::one) const;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = Vec3::forward;

    constexpr Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A rectangle from its corner with the least x and y.
struct Rect {
    Vec2 corner{};
    Vec2 size{};

    constexpr Vec2 Center() const { return corner + size * 0.5f; }
    constexpr Vec2 FarCorner() const { return corner + size; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= corner.x && point.y >= corner.y && point.x < FarCorner().x &&
               point.y < FarCorner().y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace driftline

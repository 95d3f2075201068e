/*
 * Computes boxes as a centre and half sizes: around points, around a transformed box, and tested
 * against another box.
 */
#include "engine/core/bounds.h"

namespace driftline {

Bounds Bounds::Around(std::span<const Vec3> points) {
    if (points.empty()) {
        return {};
    }
    Vec3 low = points.front();
    Vec3 high = points.front();
    for (const Vec3 point : points) {
        low = Min(low, point);
        high = Max(high, point);
    }
    return Between(low, high);
}

bool Bounds::Intersects(const Bounds& other) const {
    // Touching counts: centres 2 apart with extents of 1 each leave a gap of 0.
    const Vec3 gap = Abs(center - other.center) - extents - other.extents;
    return gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f;
}

Bounds Bounds::Transformed(const Pose& pose, Vec3 scale) const {
    const Vec3 half = Scaled(extents, scale);
    // Adding up the turned half edges without their signs spares visiting eight corners, and lets
    // a negative scale work.
    const Vec3 reach = Abs(pose.rotation * Vec3{half.x, 0, 0}) + Abs(pose.rotation * Vec3{0, half.y, 0}) +
                       Abs(pose.rotation * Vec3{0, 0, half.z});
    return {pose.ToWorld(Scaled(center, scale)), reach};
}

}  // namespace driftline

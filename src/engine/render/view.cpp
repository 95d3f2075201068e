/*
 * Derives from a camera's pose and lens what culling and drawing need. The constructor turns the
 * lens into six inward-facing world planes through ToWorld, and Sees tests boxes against them.
 * WorldToClip builds its matrix anew at each call, so a later change to pose or lens would reach
 * the matrix but not the planes.
 */
#include "engine/render/view.h"

#include "engine/render/camera.h"

namespace driftline {

View::View(const Pose& pose, const Lens& lens, LayerMask layers) : pose(pose), lens(lens), layers(layers) {
    // Perspective sides slope with depth: with a half width of 2, a point at depth 5 is inside
    // from x = -10, as -10 + 2 * 5 = 0.
    const Vec2 slope = lens.orthographic ? Vec2::zero : lens.halfSize;
    const Vec2 margin = lens.orthographic ? lens.halfSize : Vec2::zero;
    planes = {
        ToWorld({1, 0, slope.x}, margin.x),     ToWorld({-1, 0, slope.x}, margin.x),
        ToWorld({0, 1, slope.y}, margin.y),     ToWorld({0, -1, slope.y}, margin.y),
        ToWorld(Vec3::forward, -lens.nearClip), ToWorld(Vec3::back, lens.farClip),
    };
}

View::Plane View::ToWorld(Vec3 localNormal, float offset) const {
    const Vec3 normal = pose.rotation * localNormal;
    return {normal, offset - Dot(normal, pose.position)};
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&bounds](const Plane& plane) {
        // Adds the box's reach along the normal, so a box that only touches a plane counts as
        // seen. The normals need not be unit length, since only the sign matters.
        return Dot(plane.normal, bounds.center) + plane.offset + Dot(Abs(plane.normal), bounds.extents) >=
               0.0f;
    });
}

Matrix4 View::WorldToClip() const {
    const float span = lens.farClip - lens.nearClip;
    const float sum = lens.farClip + lens.nearClip;
    // Near maps to -1 and far to 1 after the division by w. In perspective with clips 1 and 3,
    // scale 2 and offset -3 take depth 3 to 3, over a w of 3.
    const float depthScale = (lens.orthographic ? 2.0f : sum) / span;
    const float depthOffset = -(lens.orthographic ? sum : 2.0f * lens.farClip * lens.nearClip) / span;
    const Plane rows[] = {
        ToWorld(Vec3::right / lens.halfSize.x, 0.0f),
        ToWorld(Vec3::up / lens.halfSize.y, 0.0f),
        ToWorld(Vec3::forward * depthScale, depthOffset),
        lens.orthographic ? Plane{Vec3::zero, 1.0f} : ToWorld(Vec3::forward, 0.0f),
    };
    Matrix4 matrix{};
    for (int row = 0; row < 4; ++row) {
        matrix[row] = rows[row].normal.x;
        matrix[row + 4] = rows[row].normal.y;
        matrix[row + 8] = rows[row].normal.z;
        matrix[row + 12] = rows[row].offset;
    }
    return matrix;
}

View ViewOf(const Camera& camera) {
    const Lens lens{camera.HalfSizeAt(1.0f), camera.nearClip, camera.farClip, camera.orthographic};
    return {camera.Object().WorldPose(), lens, camera.cullingMask};
}

}  // namespace driftline

#pragma once

#include <optional>

#include "engine/physics/detail/collider_proxy.h"

namespace driftline {

/// A place on a collider's surface, with the normal pointing out of it.
struct SurfacePoint {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0.0f;  ///< Along a cast; or the width of a gap, negative where two shapes overlap.
};

/// A convex shape somewhere in the world, to be tried against one collider at a time.
class Probe {
public:
    Probe(const btConvexShape& shape, const Pose& pose);
    /// The collider must be convex.
    explicit Probe(const ColliderProxy& collider) : Probe(*collider.Shape().Convex(), collider.WorldPose()) {}

    Vec3 Position() const { return bounds.center; }
    const Bounds& WorldBounds() const { return bounds; }
    Probe Moved(Vec3 offset) const;

    bool Overlaps(const ColliderProxy& target) const;
    /// The nearest or deepest place, if it is within reach.
    std::optional<SurfacePoint> Nearest(const ColliderProxy& target, float reach) const;
    /// Where it first comes within the clearance. What it starts too near to counts only if it is moving into
    /// it.
    std::optional<SurfacePoint> Sweep(const ColliderProxy& target, Vec3 direction, float reach,
                                      float clearance = 0.0f) const;

private:
    struct Piece {
        const btConvexShape& shape;
        const btTransform& transform;
    };

    template <class Visit>
    static void ForEachPiece(const ColliderProxy& target, const Bounds& region, Visit&& visit);

    std::optional<SurfacePoint> GapBetweenCores(const Piece& piece) const;
    std::optional<SurfacePoint> Gap(const Piece& piece) const;
    std::optional<SurfacePoint> SweepPiece(const Piece& piece, Vec3 direction, float from, float to,
                                           float clearance) const;
    bool IsSphereAround(const Bounds& box) const;

    const btConvexShape* shape;
    btTransform transform;
    Bounds bounds;
};

/// Nothing for a ray that starts inside the collider, or meets a triangle from behind. The direction is a
/// unit.
std::optional<SurfacePoint> CastRay(const ColliderProxy& target, const Ray& ray, float reach);

}  // namespace driftline

/*
 * Answers overlap, nearest-point, sweep and ray queries against one collider at a time. A collider
 * is broken into convex pieces near the region asked about, and Bullet's GJK and EPA solvers
 * measure the signed gap between the probe and a piece. Overlaps and Nearest take that gap where
 * the probe stands, while Sweep measures it again and again as the probe advances. Rays have exact
 * paths for boxes and triangles and fall back on sweeping a dot for other convex shapes.
 */
#include "engine/physics/detail/probe.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/collider_index.h"

namespace driftline {
namespace {

using Kind = ColliderShape::Kind;

// An advancing sweep closes in on its surface in ever smaller steps, so it counts as arrived once
// less than this is left.
constexpr float touchingGap = 0.0005f;
/// A sweep that closes in on a surface by less than this share of its way runs alongside it.
constexpr float slowestApproach = 0.001f;
// A sweep that has not arrived after this many advances reports no hit.
constexpr int mostAdvances = 32;
// Widens search boxes, so that flat geometry and surfaces right on the edge of a box are not lost
// to rounding.
constexpr float searchMargin = 0.1f;

// The ray must be in the box's space, with the box centred on the origin. A start inside or on the
// surface gives nothing.
std::optional<SurfacePoint> CastRayAtBox(const Ray& ray, float reach, Vec3 extents) {
    const std::optional<Stretch> inside = ClipRay(ray, reach, -extents, extents);
    if (!inside || inside->from <= 0.0f) {
        return std::nullopt;
    }
    SurfacePoint hit{.distance = inside->from};
    // The face that is hit belongs to the axis whose slab the ray enters last. With extents of 1,
    // a ray from (-3, -2, 0) along (0.8, 0.6, 0) enters x at 2.5 and y at about 1.67, so the
    // normal is (-1, 0, 0). An axis without movement can never win.
    float latestEntry = -infinity;
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        const float pace = ray.direction.*axis;
        const float side = -Sign(pace);
        const float entry = pace != 0.0f ? (side * extents.*axis - ray.origin.*axis) / pace : -infinity;
        if (entry > latestEntry) {
            latestEntry = entry;
            hit.normal = {};
            hit.normal.*axis = side;
        }
    }
    return hit;
}

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    // Bullet keeps the returned fraction as its new limit and skips triangles beyond it, so the
    // normal stored last is that of the nearest hit.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*index*/) override {
        normal = FromBullet(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

std::optional<SurfacePoint> CastRayAtTriangles(const Ray& ray, float reach, const Geometry& geometry) {
    const Bounds box = Grown(geometry.LocalBounds(), searchMargin);
    const std::optional<Stretch> inside = ClipRay(ray, reach, box.Low(), box.High());
    if (!inside) {
        return std::nullopt;
    }
    const btVector3 from = ToBullet(ray.PointAt(inside->from));
    const btVector3 to = ToBullet(ray.PointAt(inside->to));
    NearestTriangle nearest(from, to, btTriangleRaycastCallback::kF_FilterBackfaces);
    if (geometry.Kind() == Kind::Triangles) {
        static_cast<btBvhTriangleMeshShape&>(geometry.Shape()).performRaycast(&nearest, from, to);
    } else {
        // A few cells at a time, so that a long ray does not try every cell of the rectangle around it.
        constexpr float stride = 8.0f;
        // A stretch of 20 gives 1 + floor(2.5) = 3 legs of about 6.7 each.
        const int strides = 1 + FloorToInt((inside->to - inside->from) / stride);
        const Vec3 leg = FromBullet(to - from) / static_cast<float>(strides);
        // The hit fraction spans all legs together. With 3 legs, a hit at 0.3 gives 0.9 and ends
        // the search after the first leg, but one at 0.5 gives 1.5, so the second leg is still
        // searched for something nearer.
        for (int i = 0; i < strides && nearest.m_hitFraction * strides > i; ++i) {
            const Bounds near =
                Grown(Swept({FromBullet(from) + leg * static_cast<float>(i)}, leg), searchMargin);
            static_cast<btConcaveShape&>(geometry.Shape())
                .processAllTriangles(&nearest, ToBullet(near.Low()), ToBullet(near.High()));
        }
    }
    if (!nearest.normal) {
        return std::nullopt;
    }
    // The fraction is a share of the clipped stretch, not of the reach: 0.25 of a stretch from 10
    // to 30 is a distance of 15.
    return SurfacePoint{.normal = *nearest.normal,
                        .distance = Lerp(inside->from, inside->to, nearest.m_hitFraction)};
}

// The ray becomes a sweep of a sphere without radius. The overlap test comes first, because a
// sweep that starts inside can report a hit.
std::optional<SurfacePoint> CastRayAtRoundShape(const ColliderProxy& target, const Ray& ray, float reach) {
    const btSphereShape dot(0.0f);
    const Probe start(dot, {ray.origin});
    return start.Overlaps(target) ? std::nullopt : start.Sweep(target, ray.direction, reach);
}

}  // namespace

std::optional<SurfacePoint> CastRay(const ColliderProxy& target, const Ray& ray, float reach) {
    const Geometry& geometry = target.Shape();
    const bool isBox = geometry.Kind() == Kind::Box;
    if (!isBox && geometry.Convex() != nullptr) {
        return CastRayAtRoundShape(target, ray, reach);
    }
    const Pose& pose = target.WorldPose();
    // Moving and turning keep lengths, so a distance found in local space also holds along the
    // world ray. Only the normal has to be turned back.
    const Ray local{pose.ToLocal(ray.origin), pose.rotation.Inverse() * ray.direction};
    std::optional<SurfacePoint> hit = isBox ? CastRayAtBox(local, reach, geometry.LocalBounds().extents)
                                            : CastRayAtTriangles(local, reach, geometry);
    if (hit) {
        hit->point = ray.PointAt(hit->distance);
        hit->normal = pose.rotation * hit->normal;
    }
    return hit;
}

// Only the address of the shape is kept, so the shape must outlive the probe and its moved copies.
Probe::Probe(const btConvexShape& shape, const Pose& pose) : shape(&shape), transform(ToBullet(pose)) {
    btVector3 low;
    btVector3 high;
    shape.getAabb(transform, low, high);
    bounds = Bounds::Between(FromBullet(low), FromBullet(high));
}

Probe Probe::Moved(Vec3 offset) const {
    Probe moved = *this;
    moved.transform.getOrigin() += ToBullet(offset);
    moved.bounds.center += offset;
    return moved;
}

// A box is cut down to the region, because distances to a slab of ground the size of a town come out too
// coarse.
template <class Visit>
void Probe::ForEachPiece(const ColliderProxy& target, const Bounds& region, Visit&& visit) {
    const Geometry& geometry = target.Shape();
    const Pose& pose = target.WorldPose();
    const Bounds near = RelativeTo(pose, Grown(region, searchMargin));
    if (!near.Intersects(geometry.LocalBounds())) {
        return;
    }
    if (geometry.Kind() == Kind::Box) {
        const Bounds& whole = geometry.LocalBounds();
        // For a box reaching from -500 to 500 on an axis and a region from -2 to 3, the part has
        // its centre at 0.5 and an extent of 2.5.
        const Bounds part = Bounds::Between(Max(whole.Low(), near.Low()), Min(whole.High(), near.High()));
        btBoxShape box(ToBullet(part.extents));
        box.setMargin(0.0f);
        // A piece only refers to its shape and transform, which may be gone once the visit
        // returns, so a visitor must not keep it.
        visit(Piece{box, ToBullet(Compose(pose, {part.center}))});
    } else if (geometry.Convex() != nullptr) {
        visit(Piece{*geometry.Convex(), ToBullet(pose)});
    } else {
        const btTransform place = ToBullet(pose);
        geometry.ForEachTriangle(near, [&](const btVector3& a, const btVector3& b, const btVector3& c) {
            btTriangleShape triangle(a, b, c);
            triangle.setMargin(0.0f);
            visit(Piece{triangle, place});
        });
    }
}

// Bullet's convex shapes are cores with a margin around them. This gives nothing when the cores overlap.
std::optional<SurfacePoint> Probe::GapBetweenCores(const Piece& piece) const {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(shape, transform, &piece.shape, piece.transform, {0, 1, 0}, found)) {
        return std::nullopt;
    }
    // The solver gives the normal in the probe's own space, pointing from the piece towards the
    // probe.
    const Vec3 normal = FromBullet(transform.getBasis() * found.normal);
    // The margins are put back here. Spheres with radii of 0.5 and 0.3 are points with margins:
    // centres 1 apart leave a gap of 0.2, and centres 0.7 apart give -0.1, a shallow overlap.
    return SurfacePoint{.point = FromBullet(found.witnesses[1]) + normal * piece.shape.getMargin(),
                        .normal = normal,
                        .distance = found.distance - shape->getMargin() - piece.shape.getMargin()};
}

std::optional<SurfacePoint> Probe::Gap(const Piece& piece) const {
    if (const std::optional<SurfacePoint> gap = GapBetweenCores(piece)) {
        return gap;
    }
    btGjkEpaSolver2::sResults found;
    // Bullet includes the margins in this search by default, so none are subtracted here. The
    // distance is the depth, as a negative number.
    if (!btGjkEpaSolver2::Penetration(shape, transform, &piece.shape, piece.transform, {0, 1, 0}, found)) {
        return std::nullopt;
    }
    return SurfacePoint{.point = FromBullet(found.witnesses[1]),
                        .normal = FromBullet(transform.getBasis() * found.normal),
                        .distance = found.distance};
}

// Tells whether even the farthest corner of the box lies inside the sphere, in which case no piece
// needs measuring.
bool Probe::IsSphereAround(const Bounds& box) const {
    const Vec3 toFarthestCorner = Abs(box.center - bounds.center) + box.extents;
    return shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
           toFarthestCorner.LengthSquared() < Square(bounds.extents.x);
}

bool Probe::Overlaps(const ColliderProxy& target) const {
    if (IsSphereAround(target.WorldBounds())) {
        return true;
    }
    // Touching counts as overlapping, and so does a missing gap, which means that the cores meet.
    // The visit cannot be cut short, so the flag skips the remaining work.
    bool overlaps = false;
    ForEachPiece(target, bounds, [&](const Piece& piece) {
        if (!overlaps) {
            const std::optional<SurfacePoint> gap = GapBetweenCores(piece);
            overlaps = !gap || gap->distance <= 0.0f;
        }
    });
    return overlaps;
}

std::optional<SurfacePoint> Probe::Nearest(const ColliderProxy& target, float reach) const {
    std::optional<SurfacePoint> nearest;
    // With less of a box than this, the shortest way out of it could lead through one of the cuts.
    const float room = reach + 2.0f * Largest(bounds.extents);
    const bool isBox = target.Shape().Kind() == Kind::Box;
    ForEachPiece(target, Grown(bounds, isBox ? room : reach), [&](const Piece& piece) {
        const std::optional<SurfacePoint> gap = Gap(piece);
        if (gap && gap->distance <= reach) {
            // The reach shrinks to the best gap so far, so later pieces must be as near or deeper.
            // The search region was fixed before this.
            reach = gap->distance;
            nearest = gap;
        }
    });
    return nearest;
}

std::optional<SurfacePoint> Probe::Sweep(const ColliderProxy& target, Vec3 direction, float reach,
                                         float clearance) const {
    const Bounds& goal = target.WorldBounds();
    // Growing the target by the probe's extents lets a ray from the probe's centre stand for the
    // whole probe. Only the stretch inside is searched, which spares a long sweep most triangles.
    const Bounds around = Grown({goal.center, goal.extents + bounds.extents}, clearance + searchMargin);
    const std::optional<Stretch> near = ClipRay({Position(), direction}, reach, around.Low(), around.High());
    if (!near) {
        return std::nullopt;
    }
    const Bounds way = Swept(Moved(direction * near->from).bounds, direction * (near->to - near->from));
    std::optional<SurfacePoint> first;
    ForEachPiece(target, Grown(way, clearance), [&](const Piece& piece) {
        // Later pieces are swept no farther than the first hit so far, so a new hit can only be as
        // near or nearer.
        if (const auto hit =
                SweepPiece(piece, direction, near->from, first ? first->distance : near->to, clearance)) {
            first = hit;
        }
    });
    return first;
}

// Two convex shapes cannot meet before the plane between their nearest points has been reached.
std::optional<SurfacePoint> Probe::SweepPiece(const Piece& piece, Vec3 direction, float from, float to,
                                              float clearance) const {
    std::optional<SurfacePoint> gap;
    float travelled = from;
    for (int advance = 0; advance < mostAdvances && travelled <= to; ++advance) {
        const Probe here = Moved(direction * travelled);
        // Only the start may be deep inside the piece, so only there is the penetration search
        // needed.
        const std::optional<SurfacePoint> next = advance == 0 ? here.Gap(piece) : here.GapBetweenCores(piece);
        if (!next) {
            // The last advance went slightly too far. The surface measured before it still serves
            // as the hit.
            return gap ? std::optional(SurfacePoint{gap->point, gap->normal, travelled}) : std::nullopt;
        }
        gap = next;
        const float approach = -Dot(direction, gap->normal);
        // This comes before the touching test, so a probe that starts in contact but moves away or
        // alongside is not stopped.
        if (approach < slowestApproach) {
            return std::nullopt;
        }
        if (gap->distance - clearance < touchingGap) {
            return SurfacePoint{gap->point, gap->normal, travelled};
        }
        // The gap closes at the rate of the approach: 0.6 with a clearance of 0.1 and an approach
        // of 0.5 allows an advance of 1.
        travelled += (gap->distance - clearance) / approach;
    }
    return std::nullopt;
}

}  // namespace driftline

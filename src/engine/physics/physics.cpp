/*
 * Answers casts and overlap questions from the simulation's collider index, changes what may
 * collide, and gathers the triangles of still scenery. The casts share Cast and the overlap calls
 * share Overlap, which differ only in the shape test handed to them. Questions go through
 * Simulation::Synced(), while the two ignore calls change the filter of Simulation::Current() and
 * then have contacts reconsidered.
 */
#include "engine/physics/physics.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/probe.h"
#include "engine/physics/detail/simulation.h"

namespace driftline {
namespace {

Among Wanted(Triggers triggers) {
    return triggers == Triggers::Hit ? Among::Both : Among::Solids;
}

/// `attempt(collider, ray, reach)` tries one collider.
template <class Attempt>
std::optional<RayHit> Cast(Ray ray, float radius, float reach, LayerMask layers, Triggers triggers,
                           const Attempt& attempt) {
    // With a unit direction, reach and hit distance are true lengths.
    ray.direction = ray.direction.Normalized();
    // Written as a negation so that a reach that is not a number is refused too. An infinite reach
    // passes.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || ray.direction == Vec3::zero || !(reach > 0.0f)) {
        return std::nullopt;
    }
    std::optional<RayHit> nearest;
    const auto tryCollider = [&](const ColliderProxy& collider) {
        if (const std::optional<SurfacePoint> hit = attempt(collider, ray, reach)) {
            // Later colliders are tried only as far as the best hit: after one at 7 m, a wall at 9
            // m is out of reach.
            reach = hit->distance;
            nearest = RayHit{hit->point, hit->normal, hit->distance, collider.Owner()};
        }
    };
    Simulation::Synced().index.Along(BoxFinder(ray, radius), reach, Wanted(triggers), layers, tryCollider);
    return nearest;
}

std::vector<Collider*> Overlap(const Probe& probe, LayerMask layers, Triggers triggers) {
    std::vector<Collider*> found;
    Simulation::Synced().index.Within(probe.WorldBounds(), Wanted(triggers),
                                      [&](const ColliderProxy& collider) {
                                          if (layers.Contains(collider.Layer()) && probe.Overlaps(collider)) {
                                              found.push_back(&collider.Owner());
                                          }
                                      });
    // The serials make the result independent of the order in which the index visits colliders.
    std::ranges::sort(found, {},
                      [](const Collider* collider) { return ColliderProxy::Of(*collider)->Serial(); });
    return found;
}

std::vector<btVector3> CornersOf(const Geometry& convex) {
    // The static_cast checks nothing itself, so it depends on this test of the kind.
    if (convex.Kind() == ColliderShape::Kind::Hull) {
        const auto& hull = static_cast<const btConvexHullShape&>(convex.Shape());
        return {hull.getUnscaledPoints(), hull.getUnscaledPoints() + hull.getNumPoints()};
    }
    std::vector<btVector3> corners;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                // The signs give the eight corners of a box around the shape's own origin,
                // whatever the convex shape is.
                corners.push_back(ToBullet(Scaled(convex.LocalBounds().extents, {x, y, z})));
            }
        }
    }
    return corners;
}

// Cuts each face into a fan around its first edge's source. A face A, B, C, D gives A-B-C and
// A-C-D, and the walk ends at the edge that leads back to A. There must be at least one corner,
// because the first is read without a check.
template <class Visit>
void ForEachHullTriangle(const std::vector<btVector3>& corners, const Visit& visit) {
    btConvexHullComputer hull;
    // The two zeros ask for a hull that is not shrunk.
    hull.compute(corners[0], sizeof(btVector3), Count(corners), 0.0f, 0.0f);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge& first = hull.edges[hull.faces[face]];
        // These indices refer to the computed hull's own vertices, not to `corners`.
        const int hub = first.getSourceVertex();
        for (const auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            visit(hull.vertices[hub], hull.vertices[edge->getSourceVertex()],
                  hull.vertices[edge->getTargetVertex()]);
        }
    }
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
    return Cast({origin, direction}, 0.0f, maxDistance, layers, triggers, CastRay);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // The difference need not have unit length, since Cast normalises it. Two equal points give a
    // zero direction and so no hit.
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                          LayerMask layers, Triggers triggers) {
    const btSphereShape ball(std::max(radius, 0.0f));
    const Probe start(ball, {origin});
    const auto sweep = [&start](const ColliderProxy& collider, const Ray& ray, float reach) {
        // The probe already stands at the origin, so the sweep needs only the ray's direction. The
        // overlap test comes first to leave out whatever the sphere starts in.
        return start.Overlaps(collider) ? std::nullopt : start.Sweep(collider, ray.direction, reach);
    };
    // Passes the ball's radius, not the argument, so that the search is as wide as the sphere even
    // when a negative radius became zero.
    return Cast({origin, direction}, ball.getRadius(), maxDistance, layers, triggers, sweep);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                              Triggers triggers) {
    const btSphereShape ball(std::max(radius, 0.0f));
    return Overlap(Probe(ball, {center}), layers, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                                           Triggers triggers) {
    // A negative half extent counts as its positive size.
    btBoxShape box(ToBullet(Abs(halfExtents)));
    box.setMargin(0.0f);
    return Overlap(Probe(box, {center, rotation}), layers, triggers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Simulation& simulation = Simulation::Current();
    simulation.filter.IgnorePair(a, b, ignore);
    // Contacts that already exist were made under the old rule, so the bodies on both sides have
    // theirs looked at again. A collider with no body above it is passed over.
    for (const Collider* collider : {&a, &b}) {
        if (BodyProxy* body = BodyProxy::Nearest(&collider->Object())) {
            simulation.ReconsiderContacts(*body);
        }
    }
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Simulation& simulation = Simulation::Current();
    // Going through all contacts is kept for when IgnoreLayers returns true.
    if (simulation.filter.IgnoreLayers(layerA, layerB, ignore)) {
        simulation.ReconsiderAllContacts();
    }
}

std::vector<Vec3> Physics::StaticTriangles(const Bounds& region, LayerMask layers) {
    std::vector<Vec3> corners;
    Simulation::Synced().index.Within(region, Among::Solids, [&](const ColliderProxy& collider) {
        if (collider.IsMover() || !layers.Contains(collider.Layer())) {
            return;
        }
        const Pose& pose = collider.WorldPose();
        const auto add = [&](const btVector3& a, const btVector3& b, const btVector3& c) {
            for (const btVector3* corner : {&a, &b, &c}) {
                // Corners are not shared between triangles: two triangles with a common edge still
                // add six entries.
                corners.push_back(pose.ToWorld(FromBullet(*corner)));
            }
        };
        // A convex shape that the search finds gives its whole surface, even the parts outside the
        // region. Other shapes are handed the region, brought into their own space, to choose
        // their triangles.
        if (collider.Shape().Convex() != nullptr) {
            ForEachHullTriangle(CornersOf(collider.Shape()), add);
        } else {
            collider.Shape().ForEachTriangle(RelativeTo(pose, region), add);
        }
    });
    return corners;
}

}  // namespace driftline

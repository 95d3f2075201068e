#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace driftline {

struct RayHit {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0.0f;
    Ref<Collider> collider{};

    /// The collider's own object, not its body's.
    SceneObject& Object() const { return collider->Object(); }
};

enum class Triggers { Hit, Skip };

/// Questions about the colliders as their transforms stand now, and the rules for what collides with what.
/// A cast finds the nearest hit and skips colliders that it starts inside. Directions need not be normalised.
class Physics {
public:
    static constexpr Vec3 gravity{0.0f, -9.81f, 0.0f};

    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                                         LayerMask layers = LayerMask::castable,
                                         Triggers triggers = Triggers::Hit);
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::castable,
                                          Triggers triggers = Triggers::Hit);
    /// The hit's distance is how far the sphere's centre went.
    static std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                            float maxDistance = infinity,
                                            LayerMask layers = LayerMask::castable,
                                            Triggers triggers = Triggers::Hit);

    /// Overlaps are listed in the order in which the colliders were enabled.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::all,
                                                Triggers triggers = Triggers::Hit);
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                             LayerMask layers = LayerMask::all,
                                             Triggers triggers = Triggers::Hit);

    /// Ignoring holds for contacts, triggers, wheels and characters, and not for casts.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

    /// The surfaces of the solid scenery that reaches into the region, three world corners to a triangle,
    /// wound like a Mesh. Round shapes come as the boxes around them.
    static std::vector<Vec3> StaticTriangles(const Bounds& region, LayerMask layers = LayerMask::all);
};

}  // namespace driftline

#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/collider_proxy.h"

namespace driftline {

/// Leaves that arrive one by one, as a city's do street by street, make a lopsided tree.
class TreeBalancer {
public:
    void RebalanceIfGrown(btDbvt& tree);

private:
    int leavesWhenBalanced = 0;
};

/// The stretch of a ray that lies inside a box.
struct Stretch {
    float from = 0.0f;
    float to = 0.0f;
};

std::optional<Stretch> ClipRay(const Ray& ray, float reach, Vec3 low, Vec3 high);

/// A ray that is made ready for trying many boxes.
class BoxFinder {
public:
    BoxFinder(const Ray& ray, float radius);

    bool Meets(const btDbvtVolume& box, float reach) const {
        const Vec3 toLow = Scaled(FromBullet(box.Mins()) - originForLow, inverseDirection);
        const Vec3 toHigh = Scaled(FromBullet(box.Maxs()) - originForHigh, inverseDirection);
        return std::max(Largest(Min(toLow, toHigh)), 0.0f) <= std::min(Smallest(Max(toLow, toHigh)), reach);
    }

private:
    Vec3 originForLow;  ///< Shifted by the radius, which is the same as growing the box.
    Vec3 originForHigh;
    Vec3 inverseDirection;
};

struct ColliderTree {
    btDbvt nodes;
    LayerMask layers;  ///< Of all that has been in it since it was last empty.
    TreeBalancer balancer;
};

enum class Among { Solids, Triggers, Both };

/// Finds colliders by their bounds. Visitors must not change it.
class ColliderIndex {
public:
    void Update(ColliderProxy& collider);
    static void Remove(ColliderProxy& collider);
    void Rebalance();

    template <class Visit>
    void Within(const Bounds& region, Among among, Visit&& visit) const {
        const btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(region.center), ToBullet(region.extents));
        const auto touches = [&](const btDbvtVolume& other) { return Intersect(volume, other); };
        Search(among, LayerMask::all, touches, [&](ColliderProxy& collider) {
            if (collider.WorldBounds().Intersects(region)) {
                visit(collider);
            }
        });
    }

    /// The visitor may shorten the reach as it finds hits.
    template <class Visit>
    void Along(const BoxFinder& ray, const float& reach, Among among, LayerMask layers, Visit&& visit) const {
        const auto touches = [&](const btDbvtVolume& box) { return ray.Meets(box, reach); };
        Search(among, layers, touches, [&](ColliderProxy& collider) {
            if (layers.Contains(collider.Layer())) {
                visit(collider);
            }
        });
    }

private:
    template <class Touches, class Visit>
    void Search(Among among, LayerMask layers, const Touches& touches, Visit&& visit) const {
        for (const ColliderTree* tree : {&scenery, &movers, &triggers}) {
            const Among kind = tree == &triggers ? Among::Triggers : Among::Solids;
            if ((among == kind || among == Among::Both) && (tree->layers.bits & layers.bits) != 0) {
                Descend(tree->nodes.m_root, touches, visit);
            }
        }
    }

    template <class Touches, class Visit>
    static void Descend(const btDbvtNode* node, const Touches& touches, Visit& visit) {
        while (node != nullptr && touches(node->volume)) {
            if (node->isleaf()) {
                visit(*static_cast<ColliderProxy*>(node->data));
                return;
            }
            Descend(node->childs[0], touches, visit);
            node = node->childs[1];
        }
    }

    ColliderTree& TreeFor(const ColliderProxy& collider);

    // What moves is kept apart, so that it does not spoil the scenery's tree and a ray that looks only for
    // cars passes the scenery by.
    ColliderTree scenery;
    ColliderTree movers;
    ColliderTree triggers;
};

}  // namespace driftline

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

enum class Among { Solids, Triggers, Both };

/// Finds colliders by their bounds. Visitors must not change it.
class ColliderIndex {
public:
    void Update(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void Rebalance();

    template <class Visit>
    void Within(const Bounds& region, Among among, Visit&& visit) const {
        const btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(region.center), ToBullet(region.extents));
        const auto touches = [&](const btDbvtVolume& other) { return Intersect(volume, other); };
        Search(among, touches, [&](ColliderProxy& collider) {
            if (collider.WorldBounds().Intersects(region)) {
                visit(collider);
            }
        });
    }

    /// The visitor may shorten the reach as it finds hits.
    template <class Visit>
    void Along(const Ray& ray, const float& reach, float radius, Among among, Visit&& visit) const {
        const Vec3 margin = Vec3::one * radius;
        const auto touches = [&](const btDbvtVolume& box) {
            return ClipRay(ray, reach, FromBullet(box.Mins()) - margin, FromBullet(box.Maxs()) + margin)
                .has_value();
        };
        Search(among, touches, visit);
    }

private:
    template <class Touches, class Visit>
    void Search(Among among, const Touches& touches, Visit&& visit) const {
        if (among != Among::Triggers) {
            Descend(solids.m_root, touches, visit);
        }
        if (among != Among::Solids) {
            Descend(triggers.m_root, touches, visit);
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

    btDbvt& TreeOf(const ColliderProxy& collider) { return collider.IsTrigger() ? triggers : solids; }

    btDbvt solids;
    btDbvt triggers;
    TreeBalancer solidsBalancer;
    TreeBalancer triggersBalancer;
};

}  // namespace driftline

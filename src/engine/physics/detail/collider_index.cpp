#include "engine/physics/detail/collider_index.h"

namespace driftline {
namespace {

/// A moving collider's leaf is this much too large, so that it seldom has to move in the tree.
constexpr float moverSlack = 1.0f;
constexpr int growthBeforeRebalancing = 32;
/// Bullet pairs up the leaves of a branch this small by brute force.
constexpr int smallBranch = 8;

}  // namespace

void TreeBalancer::RebalanceIfGrown(btDbvt& tree) {
    leavesWhenBalanced = std::min(leavesWhenBalanced, tree.m_leaves);
    if (tree.m_leaves > leavesWhenBalanced * 3 / 2 + growthBeforeRebalancing) {
        tree.optimizeTopDown(smallBranch);
        leavesWhenBalanced = tree.m_leaves;
    }
}

std::optional<Stretch> ClipRay(const Ray& ray, float reach, Vec3 low, Vec3 high) {
    Stretch inside{0.0f, reach};
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        const float toLow = low.*axis - ray.origin.*axis;
        const float toHigh = high.*axis - ray.origin.*axis;
        const float pace = ray.direction.*axis;
        if (pace != 0.0f) {
            inside.from = std::max(inside.from, (pace > 0.0f ? toLow : toHigh) / pace);
            inside.to = std::min(inside.to, (pace > 0.0f ? toHigh : toLow) / pace);
        } else if (toLow > 0.0f || toHigh < 0.0f) {
            return std::nullopt;
        }
    }
    return inside.from <= inside.to ? std::optional(inside) : std::nullopt;
}

void ColliderIndex::Update(ColliderProxy& collider) {
    const Bounds& bounds = collider.WorldBounds();
    btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
    if (collider.leaf == nullptr) {
        collider.leaf = TreeOf(collider).insert(volume, &collider);
    } else {
        TreeOf(collider).update(collider.leaf, volume, moverSlack);
    }
}

void ColliderIndex::Remove(ColliderProxy& collider) {
    TreeOf(collider).remove(std::exchange(collider.leaf, nullptr));
}

void ColliderIndex::Rebalance() {
    solidsBalancer.RebalanceIfGrown(solids);
    triggersBalancer.RebalanceIfGrown(triggers);
}

}  // namespace driftline

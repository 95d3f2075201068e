#include "engine/physics/detail/collider_index.h"

namespace driftline {
namespace {

/// A moving collider's leaf is this much too large, so that it seldom has to move in the tree.
constexpr float moverSlack = 1.0f;
constexpr int growthBeforeRebalancing = 32;
/// Bullet pairs up the leaves of a branch this small by brute force.
constexpr int smallBranch = 8;
/// Keeps a ray that runs exactly along a box's side, such as the seam of two slabs, from missing both.
constexpr float grazingMargin = 0.001f;

float FiniteInverse(float value) {
    constexpr float tiniest = 1e-20f;
    return Sign(value) / std::max(std::abs(value), tiniest);
}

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

BoxFinder::BoxFinder(const Ray& ray, float radius)
    : originForLow(ray.origin + Vec3::one * (radius + grazingMargin)),
      originForHigh(ray.origin - Vec3::one * (radius + grazingMargin)),
      inverseDirection{FiniteInverse(ray.direction.x), FiniteInverse(ray.direction.y),
                       FiniteInverse(ray.direction.z)} {}

void ColliderIndex::Update(ColliderProxy& collider) {
    const Bounds& bounds = collider.WorldBounds();
    btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents));
    if (collider.tree != nullptr) {
        collider.tree->nodes.update(collider.leaf, volume, moverSlack);
        return;
    }
    ColliderTree& tree = TreeFor(collider);
    tree.layers = (tree.nodes.empty() ? LayerMask::none : tree.layers).With(collider.Layer());
    collider.tree = &tree;
    collider.leaf = tree.nodes.insert(volume, &collider);
}

void ColliderIndex::Remove(ColliderProxy& collider) {
    std::exchange(collider.tree, nullptr)->nodes.remove(collider.leaf);
}

void ColliderIndex::Rebalance() {
    for (ColliderTree* tree : {&scenery, &movers, &triggers}) {
        tree->balancer.RebalanceIfGrown(tree->nodes);
    }
}

ColliderTree& ColliderIndex::TreeFor(const ColliderProxy& collider) {
    if (collider.IsTrigger()) {
        return triggers;
    }
    return collider.IsMover() ? movers : scenery;
}

}  // namespace driftline

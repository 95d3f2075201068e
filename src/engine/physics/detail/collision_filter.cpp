/*
 * Settles whether two colliders may touch: both their layers and the list of ignored pairs must
 * allow it, and neither depends on the order of the two.
 */
#include "engine/physics/detail/collision_filter.h"

namespace driftline {

bool CollisionFilter::Pair::Is(const Collider& one, const Collider& other) const {
    return (a == one.Id() && b == other.Id()) || (a == other.Id() && b == one.Id());
}

void CollisionFilter::IgnorePair(Collider& a, Collider& b, bool ignore) {
    // The pair goes first, so it is never listed twice and lifting it needs no more. Pairs with a
    // dead collider leave too.
    std::erase_if(ignoredPairs, [&](const Pair& pair) {
        return pair.Is(a, b) || !Tracked::IsAlive(pair.a) || !Tracked::IsAlive(pair.b);
    });
    if (ignore) {
        ignoredPairs.push_back({a.Id(), b.Id()});
    }
}

bool CollisionFilter::IgnoreLayers(int layerA, int layerB, bool ignore) {
    if (!HasIndex(ignoredLayers, layerA) || !HasIndex(ignoredLayers, layerB) ||
        Allows(layerA, layerB) != ignore) {
        return false;
    }
    // Allows reads one mask only, so both are kept alike.
    for (const auto& [own, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        ignoredLayers[own] = ignore ? ignoredLayers[own].With(other) : ignoredLayers[own].Without(other);
    }
    return true;
}

bool CollisionFilter::Allows(const Collider& a, const Collider& b) const {
    return Allows(a.Object().Layer(), b.Object().Layer()) &&
           std::ranges::none_of(ignoredPairs, [&](const Pair& pair) { return pair.Is(a, b); });
}

}  // namespace driftline

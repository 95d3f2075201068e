#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"

namespace driftline {

/// The layers and the pairs of colliders that pass through each other.
class CollisionFilter {
public:
    void IgnorePair(Collider& a, Collider& b, bool ignore);
    /// False when that changes nothing.
    bool IgnoreLayers(int layerA, int layerB, bool ignore);

    bool Allows(int layerA, int layerB) const { return !ignoredLayers[layerA].Contains(layerB); }
    bool Allows(const Collider& a, const Collider& b) const;

private:
    struct Pair {
        Identity a;
        Identity b;

        bool Is(const Collider& one, const Collider& other) const;
    };

    std::array<LayerMask, Layers::count> ignoredLayers{};
    std::vector<Pair> ignoredPairs;
};

}  // namespace driftline

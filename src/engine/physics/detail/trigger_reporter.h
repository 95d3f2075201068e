#pragma once

#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/pair_history.h"

namespace driftline {

/// Finds what overlaps the triggers and tells the listeners. Every search starts from a collider that can
/// move.
class TriggerReporter {
public:
    void Collect(const Simulation& simulation);
    void Deliver();

private:
    struct Overlap {
        PairKey key;
        Ref<ColliderProxy> a;
        Ref<ColliderProxy> b;
    };

    void CollectOverlaps(const Simulation& simulation, ColliderProxy& mover);
    bool CollectPassed(const Simulation& simulation, ColliderProxy& trigger);
    void Add(ColliderProxy& a, ColliderProxy& b);

    PairHistory<Overlap> overlaps;
};

}  // namespace driftline

#include "engine/physics/detail/trigger_reporter.h"

#include "engine/physics/contacts.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/probe.h"
#include "engine/physics/detail/simulation.h"

namespace driftline {
namespace {

/// A sweep is taken up again this far into what it stopped at.
constexpr float sweepOverlap = 0.002f;

PairKey KeyOf(const ColliderProxy& a, const ColliderProxy& b) {
    return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial())};
}

bool MayMeet(const Simulation& simulation, const ColliderProxy& mover, const ColliderProxy& other) {
    const bool sameBody = &mover == &other || (mover.Body() != nullptr && mover.Body() == other.Body());
    return !sameBody && simulation.filter.Allows(mover.Owner(), other.Owner());
}

// A body of triggers alone is a projectile. A car's triggers are not swept, or a teleport would set off all
// that lies on the way.
bool IsProjectile(const ColliderProxy& mover) {
    return mover.IsTrigger() && mover.Body() != nullptr && mover.Body()->Shape().LargestSolid() == nullptr;
}

// Two movers find each other, and one of them has to leave it to the other.
bool Searches(const ColliderProxy& mover, const ColliderProxy& other) {
    if (!other.IsMover() || !other.IsTrigger()) {
        return true;
    }
    return mover.IsTrigger() && mover.Serial() < other.Serial();
}

void Tell(const SceneObject& object, PairPhase phase, Collider& other) {
    object.ForEach<TriggerListener>([&](TriggerListener& listener) {
        dynamic_cast<Component&>(listener).Guarded([&] {
            if (phase == PairPhase::Begin) {
                listener.OnTriggerEnter(other);
            } else if (phase == PairPhase::Stay) {
                listener.OnTriggerStay(other);
            } else {
                listener.OnTriggerExit(other);
            }
        });
    });
}

struct Party {
    explicit Party(const ColliderProxy& proxy)
        : collider(proxy.Owner()), bodyObject(proxy.Body() != nullptr ? &proxy.Body()->Object() : nullptr) {}

    void Hear(PairPhase phase, Collider& other) const {
        Tell(collider.Object(), phase, other);
        if (bodyObject != nullptr && bodyObject != &collider.Object()) {
            Tell(*bodyObject, phase, other);
        }
    }

    Collider& collider;
    const SceneObject* bodyObject;
};

}  // namespace

void TriggerReporter::Collect(const Simulation& simulation) {
    overlaps.BeginStep();
    for (ColliderProxy& mover : simulation.movers) {
        if (!IsProjectile(mover) || !CollectPassed(simulation, mover)) {
            CollectOverlaps(simulation, mover);
            mover.sweptUpTo = mover.Owner().Object().Position();
        }
    }
    std::vector<Overlap>& found = overlaps.current;
    std::ranges::sort(found, {}, &Overlap::key);
    const auto isSamePair = [](const Overlap& a, const Overlap& b) { return a.key == b.key; };
    found.erase(std::unique(found.begin(), found.end(), isSamePair), found.end());
}

void TriggerReporter::CollectOverlaps(const Simulation& simulation, ColliderProxy& mover) {
    const Among among = mover.IsTrigger() ? Among::Both : Among::Triggers;
    simulation.index.Within(mover.WorldBounds(), among, [&](ColliderProxy& other) {
        if (Searches(mover, other) && MayMeet(simulation, mover, other) && Probe(mover).Overlaps(other)) {
            Add(mover, other);
        }
    });
}

// Stops at the first solid on the way, and then gives true. The rest of the way waits for the next step, so
// that a shot which ends at a wall never reaches what stands behind it.
bool TriggerReporter::CollectPassed(const Simulation& simulation, ColliderProxy& trigger) {
    const Vec3 way = trigger.Owner().Object().Position() - trigger.sweptUpTo;
    const float length = way.Length();
    if (length <= Smallest(trigger.Shape().LocalBounds().extents) || !std::isfinite(length)) {
        return false;
    }
    const Probe start = Probe(trigger).Moved(-way);
    const Vec3 direction = way / length;
    const auto meet = [&](const ColliderProxy& other, float reach) -> std::optional<SurfacePoint> {
        if (!MayMeet(simulation, trigger, other) || overlaps.TouchedBefore(KeyOf(trigger, other))) {
            return std::nullopt;
        }
        return start.Overlaps(other) ? SurfacePoint{} : start.Sweep(other, direction, reach);
    };
    const Bounds region = Swept(start.WorldBounds(), way);
    ColliderProxy* obstacle = nullptr;
    float reach = length;
    simulation.index.Within(region, Among::Solids, [&](ColliderProxy& other) {
        const std::optional<SurfacePoint> hit = meet(other, reach);
        if (hit && hit->distance == 0.0f) {
            Add(trigger, other);
        } else if (hit) {
            reach = hit->distance;
            obstacle = &other;
        }
    });
    simulation.index.Within(region, Among::Triggers, [&](ColliderProxy& other) {
        if (meet(other, reach)) {
            Add(trigger, other);
        }
    });
    if (obstacle != nullptr) {
        Add(trigger, *obstacle);
        trigger.sweptUpTo += direction * (reach + sweepOverlap);
    }
    return obstacle != nullptr;
}

void TriggerReporter::Add(ColliderProxy& a, ColliderProxy& b) {
    const bool inOrder = a.Serial() < b.Serial();
    overlaps.current.push_back({KeyOf(a, b), inOrder ? a : b, inOrder ? b : a});
}

// Both sides hear of a meeting, even if the first to hear of it switches itself off.
void TriggerReporter::Deliver() {
    overlaps.Compare([](const Overlap& overlap, PairPhase phase) {
        if (overlap.a && overlap.b) {
            const Party a(*overlap.a);
            const Party b(*overlap.b);
            a.Hear(phase, b.collider);
            b.Hear(phase, a.collider);
        }
    });
}

}  // namespace driftline

#pragma once

#include "engine/core/per_run.h"
#include "engine/physics/detail/collision_filter.h"
#include "engine/physics/detail/contact_reporter.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/trigger_reporter.h"

namespace driftline {

class JointProxy;
class PhysicsWheel;

/// The run's physics: what the proxies share, and the order of a step.
class Simulation {
public:
    Simulation();

    static Simulation& Current() { return PerRun<Simulation>(); }
    /// With the index caught up with every transform, as a query needs it.
    static Simulation& Synced();

    std::uint64_t NextSerial() { return ++lastSerial; }
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);
    void MarkHierarchyChanged() { hierarchyChanged = true; }
    void WakeBodiesIn(const Bounds& region) const;
    /// For when the filter has changed.
    void ReconsiderContacts(BodyProxy& body);
    void ReconsiderAllContacts();
    bool Obstructs(const ColliderProxy& solid, const ColliderProxy& character) const;

    Dynamics dynamics;
    ColliderIndex index;
    CollisionFilter filter;
    LinkedList<ColliderProxy> changedColliders;
    LinkedList<ColliderProxy> movers;
    LinkedList<PhysicsWheel> releasedWheels;
    LinkedList<JointProxy> joints;

private:
    void SyncColliders();
    void SortBodiesParentsFirst();
    void SettleBodies();
    void Step();
    void BeginStep(float step);
    void EndStep();
    void Interpolate();

    std::vector<BodyProxy*> bodies;
    bool hierarchyChanged = false;
    std::uint64_t lastSerial = 0;
    ContactReporter contacts;
    TriggerReporter triggers;
};

}  // namespace driftline

/*
 * Drives the physics from hooks on the world's stages and fixes the order of work within a step.
 * Bodies are settled and changed colliders synced before the dynamics run, then bodies and joints
 * take over the result, and contacts and triggers are collected. Listeners hear of those in a
 * separate stage, outside the step. Colliders that change wait in a list until a step or a query
 * needs the index.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/joint_proxy.h"
#include "engine/scene/world.h"

namespace driftline {
namespace {

/// A body that rests on something can hover this far from it.
constexpr float restingGap = 0.05f;

}  // namespace

// The hooks hold on to this object, so it must stay in place for as long as the world can call
// them.
Simulation::Simulation() {
    World& world = World::Current();
    world.AddHook(Stage::BeforeSteps, [this] { SettleBodies(); });
    world.AddHook(Stage::Simulate, [this] { Step(); });
    world.AddHook(Stage::Contacts, [this] {
        triggers.Deliver();
        contacts.Deliver();
    });
    world.AddHook(Stage::AfterSteps, [this] { Interpolate(); });
}

Simulation& Simulation::Synced() {
    Simulation& simulation = Current();
    simulation.SyncColliders();
    return simulation;
}

void Simulation::Add(BodyProxy& body) {
    bodies.push_back(&body);
    MarkHierarchyChanged();
}

void Simulation::Remove(BodyProxy& body) {
    // Joints keep plain pointers to bodies, so they have to let go first.
    for (JointProxy& joint : joints) {
        joint.Forget(body);
    }
    std::erase(bodies, &body);
    MarkHierarchyChanged();
}

void Simulation::WakeBodiesIn(const Bounds& region) const {
    index.Within(Grown(region, restingGap), Among::Solids, [](const ColliderProxy& collider) {
        if (collider.Body() != nullptr) {
            collider.Body()->Owner().WakeUp();
        }
    });
}

void Simulation::ReconsiderContacts(BodyProxy& body) {
    if (body.Bullet().isInWorld()) {
        dynamics.ForgetContacts(body.Bullet());
        // A sleeping body would otherwise rest on as if nothing had changed.
        body.Owner().WakeUp();
    }
}

void Simulation::ReconsiderAllContacts() {
    for (BodyProxy* body : bodies) {
        ReconsiderContacts(*body);
    }
}

bool Simulation::Obstructs(const ColliderProxy& solid, const ColliderProxy& character) const {
    const Collider& collider = solid.Owner();
    return !collider.Object().IsWithin(character.Owner().Object()) &&
           filter.Allows(collider, character.Owner());
}

void Simulation::SyncColliders() {
    if (changedColliders.IsEmpty()) {
        return;
    }
    // Sync has to take the collider off the list, or this loop would not end.
    while (ColliderProxy* collider = changedColliders.First()) {
        collider->Sync();
    }
    index.Rebalance();
}

void Simulation::SortBodiesParentsFirst() {
    std::ranges::for_each(bodies, &BodyProxy::FindCarrier);
    // Depth decides before the serial, so (0, 7) comes before (1, 3). Serials keep the order
    // definite among equals.
    std::ranges::sort(bodies, {},
                      [](const BodyProxy* body) { return std::pair(body->Depth(), body->Serial()); });
}

void Simulation::SettleBodies() {
    if (std::exchange(hierarchyChanged, false)) {
        SortBodiesParentsFirst();
    }
    // Writes are noted for all bodies before the first one settles, so what settling changes is
    // not among them.
    for (BodyProxy* body : bodies) {
        body->Place().NoteWrites();
    }
    std::ranges::for_each(bodies, &BodyProxy::Settle);
}

void Simulation::Step() {
    SettleBodies();
    SyncColliders();
    BeginStep(Time::Step());
    dynamics.Step(Time::Step());
    EndStep();
    contacts.Collect(*this);
    // The bodies have moved, and the triggers look for overlaps through the index.
    SyncColliders();
    triggers.Collect(*this);
}

void Simulation::BeginStep(float step) {
    WheelSet::AttachReleased();
    for (JointProxy& joint : joints) {
        joint.Refresh();
    }
    for (BodyProxy* body : bodies) {
        body->BeginStep(step);
    }
    for (JointProxy& joint : joints) {
        joint.BeginStep();
    }
}

void Simulation::EndStep() {
    std::ranges::for_each(bodies, &BodyProxy::EndStep);
    for (JointProxy& joint : joints) {
        joint.EndStep();
    }
    // Showing comes last, so that it includes what the joints did at the end of the step.
    std::ranges::for_each(bodies, &BodyProxy::ShowAfterStep);
}

void Simulation::Interpolate() {
    // Takes in writes made since the last step before the in-between poses are shown.
    SettleBodies();
    const float fraction = Time::StepFraction();
    for (BodyProxy* body : bodies) {
        body->ShowBetweenSteps(fraction);
    }
}

}  // namespace driftline

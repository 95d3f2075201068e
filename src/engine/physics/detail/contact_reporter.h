#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/pair_history.h"

namespace driftline {

/// Gathers a step's contacts, one for each two bodies or static colliders, and tells the listeners.
class ContactReporter {
public:
    void Collect(const Simulation& simulation);
    void Deliver();

private:
    /// The normal, and with it the impulse, points toward a.
    struct Sample {
        PairKey key;
        int order = 0;
        ColliderProxy* a = nullptr;
        ColliderProxy* b = nullptr;
        ContactPoint contact;
        float impulse = 0.0f;
    };

    struct Touch {
        PairKey key;
        Ref<ColliderProxy> a;
        Ref<ColliderProxy> b;
        int firstSample = 0;
        int sampleCount = 0;
        Vec3 impulse;
        Vec3 relativeVelocity;
    };

    void SampleBodies(const Simulation& simulation);
    void SampleCharacter(const Simulation& simulation, ColliderProxy& character);
    void AddSample(ColliderProxy& a, ColliderProxy& b, ContactPoint contact, float impulse);
    void GroupSamples();
    void Tell(const Touch& touch, PairPhase phase, bool toA);

    std::vector<Sample> samples;
    PairHistory<Touch> touches;
    std::vector<ContactPoint> points;
};

}  // namespace driftline

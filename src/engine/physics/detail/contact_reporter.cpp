/*
 * Turns the contacts of a step into one touch for each two parties, a party being a body or a
 * collider without one, and tells the listeners on both sides. Collect fills the samples from
 * Bullet's manifolds and from a search around each character, then sorts them into touches.
 * Deliver comes after it, because a touch holds only a range of indices into the samples, which
 * the next Collect clears.
 */
#include "engine/physics/detail/contact_reporter.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/probe.h"
#include "engine/physics/detail/simulation.h"

namespace driftline {
namespace {

constexpr float touchingDistance = 0.02f;

// The colliders of one body share its serial, so a crate made of three boxes gives one touch with
// the floor instead of three.
std::uint64_t PartySerial(const ColliderProxy& collider) {
    return collider.Body() != nullptr ? collider.Body()->Serial() : collider.Serial();
}

SceneObject& PartyObject(const ColliderProxy& collider) {
    return collider.Body() != nullptr ? collider.Body()->Object() : collider.Owner().Object();
}

bool Listens(const ColliderProxy& collider) {
    return PartyObject(collider).Get<ContactListener>() != nullptr;
}

// For a body this is the speed it came in with, since by now the solver has already answered the
// contact. A collider without a body counts as still.
Vec3 VelocityOf(const ColliderProxy& collider) {
    if (collider.IsCharacter()) {
        return static_cast<const CharacterController&>(collider.Owner()).Velocity();
    }
    return collider.Body() != nullptr ? collider.Body()->VelocityBeforeStep() : Vec3::zero;
}

void Call(ContactListener& listener, PairPhase phase, const Collision& collision) {
    if (phase == PairPhase::Begin) {
        listener.OnContactBegin(collision);
    } else if (phase == PairPhase::Stay) {
        listener.OnContactStay(collision);
    } else {
        listener.OnContactEnd(collision);
    }
}

}  // namespace

void ContactReporter::Collect(const Simulation& simulation) {
    samples.clear();
    SampleBodies(simulation);
    for (ColliderProxy& mover : simulation.movers) {
        if (mover.IsCharacter()) {
            SampleCharacter(simulation, mover);
        }
    }
    GroupSamples();
}

void ContactReporter::SampleBodies(const Simulation& simulation) {
    for (int m = 0; m < simulation.dynamics.ManifoldCount(); ++m) {
        const btPersistentManifold& manifold = simulation.dynamics.Manifold(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            ColliderProxy& a = Dynamics::ColliderAt(*manifold.getBody0(), point.m_index0);
            ColliderProxy& b = Dynamics::ColliderAt(*manifold.getBody1(), point.m_index1);
            // The points of a manifold share their two objects and so their listeners, which is
            // why the first point settles it for the rest.
            if (p == 0 && !Listens(a) && !Listens(b)) {
                break;
            }
            // Bullet also keeps points whose surfaces are still apart. A gap of 0.05 counts only
            // if the solver had to push there.
            if (point.getDistance() <= touchingDistance || point.getAppliedImpulse() > 0.0f) {
                const Vec3 middle =
                    FromBullet(point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
                AddSample(a, b, {middle, FromBullet(point.m_normalWorldOnB)}, point.getAppliedImpulse());
            }
        }
    }
}

void ContactReporter::SampleCharacter(const Simulation& simulation, ColliderProxy& character) {
    // A character's touches are found by distance, so they carry no impulse. With a skinWidth of
    // 0.08, solids within 0.1 are looked at.
    const float reach =
        static_cast<const CharacterController&>(character.Owner()).skinWidth + touchingDistance;
    const Probe capsule(character);
    simulation.index.Within(Grown(capsule.WorldBounds(), reach), Among::Solids, [&](ColliderProxy& other) {
        if (!simulation.Obstructs(other, character) || (!Listens(character) && !Listens(other))) {
            return;
        }
        if (const std::optional<SurfacePoint> near = capsule.Nearest(other, reach)) {
            AddSample(character, other, {near->point, near->normal}, 0.0f);
        }
    });
}

void ContactReporter::AddSample(ColliderProxy& a, ColliderProxy& b, ContactPoint contact, float impulse) {
    // The lower serial becomes a, whichever way round the two were found. Serials 9 and 4 with the
    // normal up are stored under the key 4, 9 with the normal down.
    if (PartySerial(a) > PartySerial(b)) {
        AddSample(b, a, {contact.point, -contact.normal}, impulse);
        return;
    }
    samples.push_back({{PartySerial(a), PartySerial(b)}, Count(samples), &a, &b, contact, impulse});
}

// The hardest point of each touch comes first, since most listeners look at no other.
void ContactReporter::GroupSamples() {
    // The order breaks ties, as the sort itself is not stable and points of equal impulse could
    // change places.
    std::ranges::sort(samples, {}, [](const Sample& s) { return std::tuple(s.key, -s.impulse, s.order); });
    touches.BeginStep();
    for (int i = 0; i < Count(samples); ++i) {
        const Sample& sample = samples[i];
        if (i == 0 || sample.key != samples[i - 1].key) {
            touches.current.push_back({.key = sample.key,
                                       .a = sample.a,
                                       .b = sample.b,
                                       .firstSample = i,
                                       .relativeVelocity = VelocityOf(*sample.b) - VelocityOf(*sample.a)});
        }
        Touch& touch = touches.current.back();
        ++touch.sampleCount;
        touch.impulse += sample.contact.normal * sample.impulse;
    }
}

void ContactReporter::Deliver() {
    touches.Compare([this](const Touch& touch, PairPhase phase) {
        Tell(touch, phase, true);
        Tell(touch, phase, false);
    });
}

void ContactReporter::Tell(const Touch& touch, PairPhase phase, bool toA) {
    const ColliderProxy* own = toA ? touch.a : touch.b;
    const ColliderProxy* other = toA ? touch.b : touch.a;
    if (own == nullptr || other == nullptr || !Listens(*own)) {
        return;
    }
    // Samples are kept as a sees them. For b the normals, the impulse and the velocity all turn
    // round, so an impulse of 5 up on a is 5 down on b.
    const float side = toA ? 1.0f : -1.0f;
    // An ended touch has no points among the present samples; its range was counted in an earlier
    // list.
    const bool ended = phase == PairPhase::End;
    points.clear();
    for (int i = 0; !ended && i < touch.sampleCount; ++i) {
        const ContactPoint& contact = samples[touch.firstSample + i].contact;
        points.push_back({contact.point, contact.normal * side});
    }
    const Collision collision{.collider = &other->Owner(),
                              .ownCollider = &own->Owner(),
                              .body = other->Body() != nullptr ? &other->Body()->Owner() : nullptr,
                              .contacts = points,
                              .impulse = ended ? Vec3::zero : touch.impulse * side,
                              .relativeVelocity = touch.relativeVelocity * side};
    PartyObject(*own).ForEach<ContactListener>([&](ContactListener& listener) {
        dynamic_cast<Component&>(listener).Guarded([&] { Call(listener, phase, collision); });
    });
}

}  // namespace driftline

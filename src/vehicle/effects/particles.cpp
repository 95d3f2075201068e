/*
 * Shows sparks and wheel dust with emitters that are spawned once and reused. OnFirstFrame fills a
 * pool each for hits and scrapes and fits the wheels; collision callbacks then move free pool
 * emitters to the contact points, while OnFrame switches the wheels' emitters by skid, ground and
 * rim contact. The wheel lists share one order, so an index means the same wheel in both.
 */
#include "vehicle/effects/particles.h"

#include "engine/render/particle_emitter.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/ground_materials.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

constexpr float hitSparksFromSpeed = 5.0f;  ///< m/s.
constexpr float scrapeSparksFromSpeed = 2.0f;
// An impulse of 5000 gives an emission rate of 10.
constexpr float impulsePerSpark = 500.0f;
constexpr float rimSparksFromRpm = 250.0f;

/// Null for an empty template.
ParticleEmitter* SpawnIdle(const Template& effect, SceneObject& parent) {
    ParticleEmitter* emitter = nullptr;
    effect.Spawn({.parent = &parent}, [&](SceneObject& copy) {
        copy.SetLocalPose({});
        emitter = copy.Get<ParticleEmitter>();
        if (emitter != nullptr) {
            emitter->emitting = false;
        }
    });
    return emitter;
}

void SetEmitting(ParticleEmitter* emitter, bool on) {
    if (emitter != nullptr) {
        emitter->emitting = on;
    }
}

bool IsFree(const ParticleEmitter* emitter) {
    return emitter != nullptr && !emitter->IsPlaying();
}

void ThrowSparks(ParticleEmitter& emitter, Vec3 point, float rate) {
    emitter.Object().SetPosition(point);
    emitter.emissionRate = rate;
    emitter.emitting = true;
    emitter.Play();
}

bool RunsOnItsRim(const VKTA_WheelCollider* wheel) {
    return wheel != nullptr && wheel->deflated && wheel->IsAttached() &&
           std::abs(wheel->WheelCollider().Rpm()) >= rimSparksFromRpm;
}

}  // namespace

// Leaves at most one ground's emitter on; an index outside the list turns them all off.
void VKTA_Particles::WheelParticles::EnableParticleByIndex(int index) const {
    for (int i = 0; i < Count(allWheelParticles); ++i) {
        SetEmitting(allWheelParticles[i], i == index);
    }
}

void VKTA_Particles::SetAuthoringDefaults() {
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    contactSparklePrefab = settings.contactParticles;
    scratchSparklePrefab = settings.scratchParticles;
    wheelSparklePrefab = settings.wheelSparkleParticles;
}

void VKTA_Particles::OnCollision(const Collision& collision) {
    if (!IsLive() || collision.contacts.empty() || collision.relativeVelocity.Length() < hitSparksFromSpeed) {
        return;
    }
    // With the whole pool busy the hit gets no sparks, rather than cutting short those already
    // flying.
    if (const auto free = std::ranges::find_if(contactSparkeList, IsFree); free != contactSparkeList.end()) {
        ThrowSparks(**free, collision.contacts.front().point, collision.impulse.Length() / impulsePerSpark);
    }
}

void VKTA_Particles::OnCollisionStay(const Collision& collision) {
    if (!IsLive()) {
        return;
    }
    const float speed = collision.relativeVelocity.Length();
    // Too slow to scrape: emission ends, but the emitters are not stopped, so they can play out.
    if (collision.contacts.empty() || speed < scrapeSparksFromSpeed) {
        for (ParticleEmitter* emitter : scratchSparkeList) {
            SetEmitting(emitter, false);
        }
        return;
    }
    if (!collisionFilter.Contains(collision.Object().Layer())) {
        return;
    }
    // Pairs contacts with emitters by index. Surplus contacts get no sparks, and an emitter still
    // playing stays where it is. The sliding speed itself serves as the emission rate.
    for (int i = 0; i < std::min(Count(collision.contacts), Count(scratchSparkeList)); ++i) {
        if (IsFree(scratchSparkeList[i])) {
            ThrowSparks(*scratchSparkeList[i], collision.contacts[i].point, speed);
        }
    }
}

void VKTA_Particles::OnCollisionExit(const Collision& /*collision*/) {
    if (!IsLive()) {
        return;
    }
    for (ParticleEmitter* emitter : scratchSparkeList) {
        if (emitter != nullptr) {
            emitter->emitting = true;
            // IsFree accepts an emitter again once it has stopped playing, which readies the pool
            // for the next scrape.
            emitter->Stop();
        }
    }
}

void VKTA_Particles::OnEnable() {
    if (FindCarOrDisable()) {
        Car()._particles = this;
    }
}

void VKTA_Particles::OnFirstFrame() {
    FillPool(contactSparkeList, contactSparklePrefab);
    FillPool(scratchSparkeList, scratchSparklePrefab);
    FitWheels();
}

void VKTA_Particles::OnFrame() {
    for (int i = 0; i < Count(wheelParticles); ++i) {
        const VKTA_WheelCollider* wheel = wheelParticles[i].wheelCollider;
        // The sparkle list is empty without a wheel template, hence the index check.
        if (HasIndex(wheelSparkleList, i)) {
            SetEmitting(wheelSparkleList[i], RunsOnItsRim(wheel));
        }
        if (wheel != nullptr && wheel->isSkidding && wheel->IsAttached()) {
            wheelParticles[i].EnableParticleByIndex(wheel->groundIndex);
        } else {
            wheelParticles[i].DisableParticles();
        }
    }
}

void VKTA_Particles::FillPool(Emitters& pool, const Template& sparks) {
    // A pool that already has emitters is left alone, so running this again adds no duplicates.
    if (!sparks || !pool.empty()) {
        return;
    }
    for (int i = 0; i < maximumContactSparkle; ++i) {
        pool.emplace_back(SpawnIdle(sparks, Object()));
    }
}

void VKTA_Particles::FitWheels() {
    // Decided before the loop, because the first wheel's emitter makes the list non-empty and the
    // other wheels would then get none.
    const bool needsRimSparks = wheelSparklePrefab && wheelSparkleList.empty();
    wheelParticles.clear();
    for (const Ref<VKTA_WheelCollider>& wheel : Car().AllWheelColliders()) {
        if (needsRimSparks) {
            wheelSparkleList.emplace_back(SpawnIdle(wheelSparklePrefab, wheel->Object()));
        }
        WheelParticles& dust = wheelParticles.emplace_back(WheelParticles{.wheelCollider = wheel});
        for (const auto& ground : VKTA_GroundMaterials::Instance().frictions) {
            // One entry per ground, in the order of frictions, since a wheel's groundIndex selects
            // from this list. A ground without particles still adds a null, which keeps the later
            // indices in line.
            dust.allWheelParticles.emplace_back(SpawnIdle(ground.groundParticles, wheel->Object()));
        }
    }
}

}  // namespace driftline

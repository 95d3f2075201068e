/*
 * Turns the state that riding and the drivetrain leave in the bike's fields into brake lights,
 * boost flames, engine sound and wheel dust. Many levels close a share of the remaining gap at
 * each call, so they approach their target smoothly without jumping to it. StirUpGround and
 * SettleDust work on the same dust object for a wheel, which DustOf makes when first asked and
 * keeps in `Particle`.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_wheel.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "world/bike/bike_controll.h"

namespace driftline {
namespace {

constexpr float movingSpeed = 1.0f;
constexpr float brakeLightIntensity = 8.0f;
constexpr float boostEmissionRate = 50.0f;

constexpr float squealFromSlip = 0.5f;
constexpr float smokeFromSlip = 0.6f;
constexpr float dustFromSpeed = 5.0f;
constexpr float rollingVolume = 0.5f;
constexpr float loudestSkidSpeed = 60.0f;

constexpr float pitchAtIdle = 1.2f;
constexpr float idleSilentFromPitch = 1.8f;

void EaseVolume(AudioSource* source, float target, float share) {
    if (source != nullptr) {
        source->volume = Lerp(source->volume, Clamp01(target), share);
    }
}

void KeepPlaying(AudioSource& source) {
    if (!source.IsPlaying()) {
        source.Play();
    }
}

}  // namespace

void BikeControll::Play(AudioSource* source) {
    if (source != nullptr) {
        source->Play();
    }
}

void BikeControll::LightBrakes() const {
    // Below speed 1 the lights come on as well, so a standing bike shows them with no brake held.
    const float target = accel < 0.0f || speed < movingSpeed ? brakeLightIntensity : 0.0f;
    for (Light* light : bikeLights.brakeLights) {
        if (light != nullptr) {
            light->intensity = Lerp(light->intensity, target, 0.1f);
        }
    }
}

void BikeControll::ShowBoost(float dt) const {
    const float rate = shifting && powerShift > 0.0f ? boostEmissionRate : 0.0f;
    for (ParticleEmitter* flame : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2}) {
        if (flame != nullptr) {
            flame->emissionRate = Lerp(flame->emissionRate, rate, dt * 10.0f);
        }
    }
    AudioSource* nitro = bikeSounds.nitro;
    if (nitro == nullptr) {
        return;
    }
    if (shifting) {
        EaseVolume(nitro, 1.0f, dt * 10.0f);
        KeepPlaying(*nitro);
        return;
    }
    // A fixed rate gets from full volume to 0 in half a second, where easing by a share would only
    // creep towards it and might not reach the Stop below.
    nitro->volume = MoveToward(nitro->volume, 0.0f, dt * 2.0f);
    if (nitro->volume == 0.0f) {
        nitro->Stop();
    }
}

void BikeControll::SoundEngine() {
    const float revs =
        (motorRPM - bikeSetting.idleRPM) / std::max(bikeSetting.shiftUpRPM - bikeSetting.idleRPM, 1.0f);
    // Idle revs of 700 give 1.2, and 4000 give 2.2. The lower clamp is what lets the test below
    // compare with exactly 1.0, which happens from about 40 revs down.
    Pitch = Clamp(revs + pitchAtIdle, 1.0f, 10.0f);
    // Each call takes off 0.1, so the 1.0 from ShiftUp holds back the high engine sound for about
    // ten calls, and the 2.0 from ShiftDown for about twenty.
    shiftTime = MoveToward(shiftTime, 0.0f, 0.1f);
    if (Pitch == 1.0f || currentGear == 0) {
        EaseVolume(bikeSounds.IdleEngine, 1.0f, 0.1f);
        EaseVolume(bikeSounds.LowEngine, 0.5f, 0.1f);
        EaseVolume(bikeSounds.HighEngine, 0.0f, 0.1f);
        return;
    }
    const bool pulling = (Pitch > PitchDelay || accel > 0.0f) && shiftTime == 0.0f;
    EaseVolume(bikeSounds.IdleEngine, idleSilentFromPitch - Pitch, 0.1f);
    EaseVolume(bikeSounds.LowEngine, pulling ? 0.0f : 1.0f, 0.2f);
    EaseVolume(bikeSounds.HighEngine, pulling ? 1.0f : 0.0f, 0.2f);
    for (AudioSource* source : {bikeSounds.LowEngine, bikeSounds.HighEngine}) {
        if (source != nullptr) {
            source->pitch = Pitch;
        }
    }
    PitchDelay = Pitch;
}

void BikeControll::StirUpGround(const WheelComponent& wheel, const WheelHit& hit) {
    SceneObject* dust = DustOf(wheel);
    auto* emitter = dust != nullptr ? dust->Get<ParticleEmitter>() : nullptr;
    if (emitter == nullptr || !hit.collider) {
        return;
    }
    // DustOf adds this source when it makes the object, so it is used without a check; dust put
    // into `Particle` any other way needs one too.
    AudioSource& sound = *dust->Get<AudioSource>();
    const bool braking = IsBraking(wheel);
    const float sideways = std::abs(hit.sidewaysSlip);

    bool loose = false;
    // The loop runs to the end, so of several entries with a matching tag the last sets the colour
    // and looseness. Ground without an entry counts as firm and keeps the previous clip and
    // colour.
    for (const HitGround& ground : bikeSetting.hitGround) {
        if (!hit.collider->Object().HasTag(ground.tag)) {
            continue;
        }
        if ((braking || sideways > squealFromSlip) && speed > movingSpeed) {
            sound.clip = ground.brakeSound;
        } else if (!sound.IsPlaying()) {
            sound.clip = ground.groundSound;
        }
        emitter->startColor = ground.brakeColor;
        loose = ground.grounded;
    }

    const bool rollsOnLoose = loose && speed > dustFromSpeed && !braking;
    const bool skids = (braking || sideways > smokeFromSlip) && speed > movingSpeed;
    if (rollsOnLoose || (skids && (accel < 0.0f || IsRear(wheel)))) {
        emitter->emitting = true;
        // A skid at speed 30 plays at 0.5, and from 60 at full volume.
        sound.volume = rollsOnLoose ? rollingVolume : Clamp01(speed / loudestSkidSpeed);
        KeepPlaying(sound);
    } else if (!skids) {
        emitter->emitting = false;
        EaseVolume(&sound, 0.0f, Time::Delta() * 10.0f);
    }
}

void BikeControll::SettleDust(const WheelComponent& wheel) {
    // This reads `Particle` directly because DustOf would make dust for a wheel that has not
    // touched the ground yet.
    const SceneObject* dust = Particle[IsRear(wheel) ? 1 : 0];
    if (auto* emitter = dust != nullptr ? dust->Get<ParticleEmitter>() : nullptr) {
        emitter->emitting = false;
    }
}

SceneObject* BikeControll::DustOf(const WheelComponent& wheel) {
    Ref<SceneObject>& dust = Particle[IsRear(wheel) ? 1 : 0];
    if (!dust) {
        // The dust hangs on the bike and not on the wheel, so it does not spin with it.
        const Placement atWheel{.worldPose = Pose{wheel.wheel->Position()}, .parent = &Object()};
        dust = bikeParticles.brakeParticlePrefab.Spawn(atWheel, [](SceneObject& copy) {
            copy.SetName("WheelParticle");
            copy.Add<AudioSource>().volume = 0.0f;
        });
    }
    return dust;
}

}  // namespace driftline

/*
 * Keeps a car's sounds in step with its state. OnFrame passes through the Follow methods, which
 * read the car and its parts and then start sounds or adjust their volume and pitch. Continuous
 * sounds keep one source, made silent by KeepLooping and then given a level; crashes and gear
 * changes get a fresh source from NewSource that is destroyed after its clip. OnEnable finds the
 * car that the rest reads through Car().
 */
#include "vehicle/effects/audio.h"

#include "engine/core/random.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/effects/audio_source.h"
#include "vehicle/nos.h"
#include "vehicle/other_addons.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

// Where each sound reaches its highest volume.
constexpr float loudestCrashImpulse = 20000.0f;
// Negative, so that a backward speed divided by it gives a positive level.
constexpr float loudestReverseSpeed = -40.0f;
constexpr float loudestWindSpeed = 200.0f;
constexpr float loudestBrakeWheelRpm = 50.0f;
constexpr float loudestFlatEngineRpm = 1000.0f;

VKTA_Audio::EngineSound DefaultLayer(AudioClipPtr on, AudioClipPtr off, float minRPM, float maxRPM,
                                     float maxVolume) {
    VKTA_Audio::EngineSound layer;
    layer.audioClipOn = std::move(on);
    layer.audioClipOff = std::move(off);
    layer.minPitch = 0.85f;
    layer.maxPitch = 1.65f;
    layer.minRPM = minRPM;
    layer.maxRPM = maxRPM;
    layer.maxVolume = maxVolume;
    return layer;
}

}  // namespace

// Rises from minVolume to maxVolume across the band, then fades over one more band width. For the
// default low layer (0 to 3000 rpm, peak 0.75), 1500 rpm gives 0.375, 3000 gives 0.75 and 6000
// gives 0.
float VKTA_Audio::EngineSound::VolumeAt(float rpm) const {
    const float span = maxRPM - minRPM;
    // An empty band would divide by zero, so it becomes a step: minVolume below maxRPM, silence
    // from there on.
    if (span == 0.0f) {
        return rpm < maxRPM ? minVolume : 0.0f;
    }
    const float volume = Lerp(minVolume, maxVolume, (rpm - minRPM) / span);
    return rpm < maxRPM ? volume : Lerp(volume, 0.0f, (rpm - maxRPM) / span);
}

void VKTA_Audio::SetAuthoringDefaults() {
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    // The bands hand over to each other: at 6000 rpm the low layer has faded out, the middle one
    // peaks and the high one starts from zero.
    engineSounds = {
        DefaultLayer(settings.engineLowClipOn, settings.engineLowClipOff, 0.0f, 3000.0f, 0.75f),
        DefaultLayer(settings.engineMedClipOn, settings.engineMedClipOff, 2000.0f, 6000.0f, 0.85f),
        DefaultLayer(settings.engineHighClipOn, settings.engineHighClipOff, 6000.0f, 8000.0f, 0.9f)};
    engineStart.audioClips = settings.engineStartClip;
    gearboxSound.audioClips = settings.gearClips;
    crashSound.audioClips = settings.crashClips;
    reverseSound.audioClips = settings.reversingClip;
    windSound.audioClips = settings.windClip;
    brakeSound.audioClips = settings.brakeClip;
    nosSound.audioClips = settings.NOSClip;
    turboSound.audioClips = settings.turboClip;
    blowSound.audioClips = settings.blowoutClip;
    wheelDeflateSound.audioClips = settings.wheelDeflateClip;
    wheelInflateSound.audioClips = settings.wheelInflateClip;
    wheelFlatSound.audioClips = settings.wheelFlatClip;
}

void VKTA_Audio::OnCollision(const Collision& collision) {
    if (!crashSound.audioClips.empty()) {
        const float volume = Clamp01(collision.impulse.Length() / loudestCrashImpulse) * crashSound.maxVolume;
        // A new source per hit lets crashes overlap. An impulse of 10000 plays at half of
        // maxVolume.
        NewSource(crashSound, Random().Pick(crashSound.audioClips), volume, Playing::Once);
    }
}

void VKTA_Audio::DisableEngineSounds() {
    for (const EngineSound& layer : engineSounds) {
        for (const AudioSource* source : {layer.audioSourceOn, layer.audioSourceOff}) {
            if (source != nullptr) {
                source->Object().Destroy();
            }
        }
    }
    // Emptying the list keeps the sounds off, as FollowRevs would make new sources for layers that
    // have clips but no source.
    engineSounds.clear();
}

void VKTA_Audio::OnEnable() {
    if (FindCarOrDisable()) {
        Car()._audio = this;
    }
}

void VKTA_Audio::OnFrame() {
    if (const VKTA_Engine* engine = Car().Engine()) {
        FollowStarter(*engine);
        for (EngineSound& layer : engineSounds) {
            FollowRevs(layer);
        }
        FollowTurbo(*engine);
    }
    if (Car().Gearbox() != nullptr) {
        FollowGearChanges();
        FollowReversing();
    }
    if (!Car().AllWheelColliders().empty()) {
        FollowBrakes();
        FollowFlatTyres();
    }
    FollowNitrous();
    // The absolute speed gives wind in reverse too. At 100 the level is 0.5, a volume of 0.05 with
    // the default maxVolume of 0.1.
    SetLoopLevel(windSound, std::abs(Car().physicalSpeed) / loudestWindSpeed);
}

void VKTA_Audio::FollowStarter(const VKTA_Engine& engine) {
    Ref<AudioSource>& source = engineStart.audioSource;
    if (!source && engineStart.audioClips) {
        source = NewSource(engineStart, engineStart.audioClips, engineStart.maxVolume, Playing::OnDemand);
    }
    if (source && engine.engineStarting && !source->IsPlaying()) {
        source->Play();
    }
}

void VKTA_Audio::FollowRevs(EngineSound& layer) {
    AudioSource* onLoad = KeepLooping(layer.audioSourceOn, layer, layer.audioClipOn);
    AudioSource* coasting = KeepLooping(layer.audioSourceOff, layer, layer.audioClipOff);
    // A layer needs both clips. With one missing, the other source stays at the zero volume it was
    // made with.
    if (onLoad == nullptr || coasting == nullptr) {
        return;
    }
    const VKTA_CarController& car = Car();
    onLoad->pitch = Lerp(layer.minPitch, layer.maxPitch, InverseLerp(0.0f, car.maxEngineRPM, car.engineRPM));
    coasting->pitch = onLoad->pitch;
    const float volume = layer.VolumeAt(car.engineRPM);
    // The two volumes add up to the layer's: 0.6 at a fuelInput_V of 0.25 splits into 0.15 and
    // 0.45.
    onLoad->volume = volume * car.fuelInput_V;
    coasting->volume = volume * (1.0f - car.fuelInput_V);
}

void VKTA_Audio::FollowTurbo(const VKTA_Engine& engine) {
    SetLoopLevel(turboSound, InverseLerp(0.0f, engine.maxTurboChargePsi, engine.turboChargePsi));
    if (blowSound.audioClips.empty()) {
        return;
    }
    Ref<AudioSource>& valve = blowSound.audioSource;
    if (!valve) {
        // The first clip merely fills the source; a random one replaces it before each blow, and
        // not while one is still playing.
        valve = NewSource(blowSound, blowSound.audioClips.front(), blowSound.maxVolume, Playing::OnDemand);
    }
    if (engine.turboBlowOut && !valve->IsPlaying()) {
        valve->clip = Random().Pick(blowSound.audioClips);
        valve->Play();
    }
}

void VKTA_Audio::FollowGearChanges() {
    // lastGear is the gear last sounded for, so one change gives one sound.
    if (!gearboxSound.audioClips.empty() && lastGear != Car().currentGear) {
        NewSource(gearboxSound, Random().Pick(gearboxSound.audioClips), gearboxSound.maxVolume,
                  Playing::Once);
        lastGear = Car().currentGear;
    }
}

void VKTA_Audio::FollowReversing() {
    const float level = Car().physicalSpeed / loudestReverseSpeed;
    SetLoopLevel(reverseSound, level);
    // Read after SetLoopLevel, which makes the source on first use. At a speed of -20 the level is
    // 0.5 and the default pitch 0.9.
    if (AudioSource* whine = reverseSound.audioSource) {
        whine->pitch = Lerp(reverseSound.minPitch, reverseSound.maxPitch, level);
    }
}

void VKTA_Audio::FollowBrakes() {
    const VKTA_Axle* axle = Car().FrontAxle();
    if (axle == nullptr || !axle->leftWheelCollider || !axle->rightWheelCollider) {
        SetLoopLevel(brakeSound, 0.0f);
        return;
    }
    const PhysicsWheel& left = axle->leftWheelCollider->WheelCollider();
    const PhysicsWheel& right = axle->rightWheelCollider->WheelCollider();
    const float pressure =
        InverseLerp(0.0f, axle->maxBrakeTorque, (left.brakeTorque + right.brakeTorque) / 2.0f);
    const float turning = InverseLerp(0.0f, loudestBrakeWheelRpm, (left.Rpm() + right.Rpm()) / 2.0f);
    // The product is silent with the brakes released or the wheels locked. Half of maxBrakeTorque
    // at 25 rpm gives 0.5 * 0.5 = 0.25 of maxVolume.
    SetLoopLevel(brakeSound, pressure * turning);
}

void VKTA_Audio::FollowFlatTyres() {
    const VKTA_CarController& car = Car();
    const auto isFlat = [](const VKTA_WheelCollider* wheel) { return wheel != nullptr && wheel->deflated; };
    Ref<AudioSource>& source = wheelFlatSound.audioSource;
    if (std::ranges::none_of(car.AllWheelColliders(), isFlat)) {
        if (source) {
            source->Stop();
        }
        return;
    }
    const Placing placing{
        .localPosition = wheelFlatSound.localPosition, .minDistance = 1.0f, .maxDistance = 15.0f};
    if (AudioSource* rumble = KeepLooping(source, placing, wheelFlatSound.audioClips)) {
        const float level = Clamp01(std::abs(car.tractionWheelRPM2EngineRPM) / loudestFlatEngineRpm);
        // In the air the loop runs on unheard, ready for the landing.
        rumble->volume = car.IsGrounded() ? level : 0.0f;
    }
}

void VKTA_Audio::FollowNitrous() {
    const VKTA_OtherAddons* addons = Car().OtherAddonsManager();
    if (const VKTA_Nos* nos = addons != nullptr ? addons->Nos() : nullptr) {
        SetLoopLevel(nosSound, nos->nosInUse ? 1.0f : 0.0f);
    }
}

void VKTA_Audio::PlayTyreSound(const SingleSound& sound) {
    if (sound.audioClips) {
        const Placing placing{
            .localPosition = sound.localPosition, .minDistance = 5.0f, .maxDistance = 50.0f};
        NewSource(placing, sound.audioClips, 1.0f, Playing::Once);
    }
}

// The clip must not be null, as its name labels the new object. Once plays immediately and is
// destroyed after the clip, so its reference must not be kept; OnDemand waits for a call to Play.
AudioSource& VKTA_Audio::NewSource(const Placing& placing, const AudioClipPtr& clip, float volume,
                                   Playing playing) {
    const bool once = playing == Playing::Once;
    AudioSource& source =
        VKTA_AudioSource::NewAudioSource(Object(), clip->Name(), placing.minDistance, placing.maxDistance,
                                         volume, clip, playing == Playing::Loop, once, once);
    source.Object().SetPosition(Car().Object().PointToWorld(placing.localPosition));
    return source;
}

// Takes the caller's reference so that a source made here is stored and reused. A new loop has
// volume 0 until the caller sets one, and the clip and placing matter only at creation.
AudioSource* VKTA_Audio::KeepLooping(Ref<AudioSource>& source, const Placing& placing,
                                     const AudioClipPtr& clip) {
    if (!source && clip) {
        source = NewSource(placing, clip, 0.0f, Playing::Loop);
    }
    if (source && !source->IsPlaying()) {
        source->Play();
    }
    return source;
}

// Clamps the level, so callers may pass raw ratios that are negative or above 1.
void VKTA_Audio::SetLoopLevel(SingleSound& sound, float level) {
    if (AudioSource* source = KeepLooping(sound.audioSource, sound, sound.audioClips)) {
        source->volume = sound.maxVolume * Clamp01(level);
    }
}

}  // namespace driftline

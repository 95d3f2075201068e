/*
 * Runs in the audio stage: it moves the playbacks of the sources on and, if a device is set, turns
 * them into voices and hands over the loudest. Times advance without a device too, so game code
 * that asks a source whether it is playing gets its answer even in silence. While the listener is
 * paused, a source that does not ignore the pause is skipped altogether: its times stand still and
 * it adds no voices.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/listener.h"
#include "engine/scene/world.h"

namespace driftline {
namespace {

constexpr float quietestGain = 0.001f;
constexpr float lowestPitch = 0.01f;
constexpr float speedOfSound = 343.0f;
constexpr float fastestApproach = 120.0f;  ///< m/s; anything faster is a teleport or a camera cut.
constexpr float dopplerSmoothing = 8.0f;
constexpr float surroundingDistance = 2.0f;  ///< Nearer than this a sound spreads out around the listener.

// The device shelves below and above these two frequencies.
constexpr float bassFrequency = 250.0f;
constexpr float trebleFrequency = 5000.0f;

Pose Ears() {
    const SceneObject* ears = Listener().findEars ? Listener().findEars() : nullptr;
    return ears != nullptr ? ears->WorldPose() : Pose{};
}

float DistanceGain(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) {
        return 1.0f;
    }
    if (distance >= source.maxDistance) {
        return 0.0f;
    }
    const float way = InverseLerp(source.minDistance, source.maxDistance, distance);
    if (source.rolloff == Rolloff::Linear) {
        return 1.0f - way;
    }
    // The inverse curve alone would still be above 0 at the maximum distance. This factor brings
    // it there smoothly and barely touches it nearby: halfway it is 1 - 0.5^4 = 0.9375.
    const float fadeAtTheEdge = 1.0f - Square(Square(way));
    return source.minDistance / distance * fadeAtTheEdge;
}

float FaderGain(const AudioSource& source) {
    const float listener = source.ignoreListenerVolume ? 1.0f : Clamp01(Listener().volume);
    return Clamp01(source.volume) * listener * (source.output ? source.output->Gain() : 1.0f);
}

/// What a two-pole filter lets through, at `depth` times its cut-off into the band that it stops.
float FilterResponse(float depth, float resonance) {
    // At depth 1 this equals the resonance; at depth 2 with resonance 1 it is 1 / hypot(-3, 2),
    // about 0.28. The floor of 0.1 avoids a division by zero.
    const float response = 1.0f / std::hypot(1.0f - Square(depth), depth / std::max(resonance, 0.1f));
    // Resonant peaks are cut to 1, so a filter can only take away, and a NaN silences the band.
    return std::isfinite(response) ? Clamp01(response) : 0.0f;
}

void ApplyFilters(const AudioSource& source, Voice& voice) {
    if (const auto* filter = source.Get<LowPassFilter>(); filter != nullptr && filter->IsEnabled()) {
        voice.trebleGain = FilterResponse(trebleFrequency / filter->cutoffFrequency, filter->resonance);
    }
    if (const auto* filter = source.Get<HighPassFilter>(); filter != nullptr && filter->IsEnabled()) {
        // The ratio is the other way up than for the low pass, because the stopped band lies below
        // the cut-off: 500 Hz puts the bass shelf at depth 2.
        voice.bassGain = FilterResponse(filter->cutoffFrequency / bassFrequency, filter->resonance);
    }
}

}  // namespace

AudioSystem::AudioSystem() {
    World::Current().AddHook(Stage::Audio, [this] { Update(); });
}

AudioSystem::~AudioSystem() {
    SetDevice(nullptr);
}

void AudioSystem::SetDevice(std::shared_ptr<AudioDevice> newDevice) {
    // Others may still hold the old device, so letting go of it would not silence it.
    if (device) {
        device->Play({});
    }
    device = std::move(newDevice);
}

void AudioSystem::Update() {
    const Pose ears = device ? Ears() : Pose{};
    voices.clear();
    for (AudioSource& source : sources) {
        if (Listener().paused && !source.ignoreListenerPause) {
            continue;
        }
        // Advancing comes before collecting, so that an ended playback yields no voice and a new
        // one is handed over at time 0.
        source.Advance(Time::UnscaledDelta());
        if (device) {
            CollectVoices(source, ears);
        }
    }
    if (device) {
        KeepLoudestVoices();
        device->Play(voices);
    }
}

void AudioSystem::CollectVoices(AudioSource& source, const Pose& ears) {
    const Vec3 offset = ears.ToLocal(source.Object().Position());
    if (source.playbacks.empty() || !IsFinite(offset)) {
        // Without a known distance, the next sound starts with no Doppler shift from earlier
        // movement.
        source.lastDistance = -1.0f;
        return;
    }
    const float distance = offset.Length();
    const float blend = Clamp01(source.spatialBlend);
    const float gain = FaderGain(source) * Lerp(1.0f, DistanceGain(source, distance), blend);

    Voice voice;
    voice.pitch = source.pitch * Lerp(1.0f, DopplerFactor(source, distance), blend);
    // With a blend of 1, a source at distance 1 gives a length of 0.5, and from distance 2 on the
    // length is 1.
    voice.direction = ClampLength(offset / surroundingDistance, 1.0f) * blend;
    ApplyFilters(source, voice);
    for (const AudioSource::Playback& playback : source.playbacks) {
        voice.id = playback.id;
        voice.clip = playback.clip;
        voice.time = static_cast<float>(playback.time);
        voice.loop = source.Loops(playback);
        voice.gain = gain * playback.volumeScale;
        // A voice dropped here takes no place from an audible one, and its playback still runs on,
        // so it can come back in at the right moment.
        if (voice.gain >= quietestGain && voice.pitch >= lowestPitch) {
            voices.push_back(voice);
        }
    }
}

void AudioSystem::KeepLoudestVoices() {
    const int kept = device->VoiceCount();
    if (Count(voices) <= kept) {
        return;
    }
    // Only the split matters, not the order within the kept part. Equal gains go to the higher id,
    // the later start, so the choice does not flicker from frame to frame.
    std::ranges::nth_element(voices, voices.begin() + kept, [](const Voice& a, const Voice& b) {
        return a.gain != b.gain ? a.gain > b.gain : a.id > b.id;
    });
    voices.resize(kept);
}

float AudioSystem::DopplerFactor(AudioSource& source, float distance) {
    const float before = std::exchange(source.lastDistance, distance);
    const float dt = Time::UnscaledDelta();
    // At a dt of 0 the strict comparison below fails, so nothing is divided by it. A jump that is
    // too fast leaves the smoothed speed as it was: at 60 frames per second the limit is 2 m a
    // frame.
    if (before < 0.0f) {
        source.recedingSpeed = 0.0f;
    } else if (std::abs(distance - before) < fastestApproach * dt) {
        source.recedingSpeed = Lerp(source.recedingSpeed, (distance - before) / dt, dt * dopplerSmoothing);
    }
    const float speed = Clamp(source.recedingSpeed * source.dopplerLevel, -fastestApproach, fastestApproach);
    // Receding at 34.3 m/s gives 343 / 377.3, about 0.91. The clamp keeps the divisor between 223
    // and 463.
    return speedOfSound / (speedOfSound + speed);
}

void PlaySoundThrough(std::shared_ptr<AudioDevice> device) {
    PerRun<AudioSystem>().SetDevice(std::move(device));
}

}  // namespace driftline

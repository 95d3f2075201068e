/*
 * Builds sound sources as child objects gathered in one container below their owner, and attaches
 * filters to them. Both NewAudioSource overloads end in the one with a mixer group, which sets up
 * the source and, on request, schedules its removal.
 */
#include "vehicle/effects/audio_source.h"

namespace driftline {
namespace {

constexpr std::string_view containerName = "All Audio Sources";
constexpr float dopplerLevel = 0.5f;

// Looks up and creates under the same name, so an owner's later sources share the container that
// the first one made.
SceneObject& ContainerOf(SceneObject& owner) {
    SceneObject* existing = owner.FindChild(containerName);
    return existing != nullptr ? *existing : owner.AddChild(containerName);
}

}  // namespace

AudioSource& VKTA_AudioSource::NewAudioSource(SceneObject& go, std::string_view audioName, float minDistance,
                                              float maxDistance, float volume, AudioClipPtr audioClip,
                                              bool loop, bool playNow, bool destroyAfterFinished) {
    return NewAudioSource(nullptr, go, audioName, minDistance, maxDistance, volume, std::move(audioClip),
                          loop, playNow, destroyAfterFinished);
}

AudioSource& VKTA_AudioSource::NewAudioSource(MixerGroupPtr audioMixer, SceneObject& go,
                                              std::string_view audioName, float minDistance,
                                              float maxDistance, float volume, AudioClipPtr audioClip,
                                              bool loop, bool playNow, bool destroyAfterFinished) {
    SceneObject& object = ContainerOf(go).AddChild(audioName);
    AudioSource& created = object.Add<AudioSource>([&](AudioSource& source) {
        source.output = std::move(audioMixer);
        source.minDistance = minDistance;
        source.maxDistance = maxDistance;
        source.volume = volume;
        // Copied rather than moved, because the clip's length is still needed below.
        source.clip = audioClip;
        source.loop = loop;
        source.dopplerLevel = dopplerLevel;
        source.spatialBlend = minDistance == 0.0f && maxDistance == 0.0f ? 0.0f : 1.0f;
        source.playOnEnable = playNow;
    });
    if (destroyAfterFinished) {
        // Destroys the whole object after one clip length, even for a loop; without a clip the
        // delay is 0. The returned reference is valid no longer than that.
        object.DestroyAfter(audioClip ? audioClip->Length() : 0.0f);
    }
    return created;
}

// The filter goes on the source's own object, so other sounds of the same owner keep theirs. A
// null source is ignored.
void VKTA_AudioSource::NewHighPassFilter(AudioSource* source, float freq, int level) {
    if (source != nullptr) {
        auto& filter = source->Object().Add<HighPassFilter>();
        filter.cutoffFrequency = freq;
        filter.resonance = static_cast<float>(level);
    }
}

void VKTA_AudioSource::NewLowPassFilter(AudioSource* source, float freq) {
    if (source != nullptr) {
        source->Object().Add<LowPassFilter>().cutoffFrequency = freq;
    }
}

}  // namespace driftline

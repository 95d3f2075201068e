#pragma once

#include "engine/audio/audio_source.h"

namespace driftline {

/// Makes sound sources, each on an object of its own below the owner's child "All Audio Sources".
class VKTA_AudioSource {
public:
    /// With both distances 0 the sound is heard alike everywhere; otherwise it comes from `go`.
    static AudioSource& NewAudioSource(SceneObject& go, std::string_view audioName, float minDistance,
                                       float maxDistance, float volume, AudioClipPtr audioClip, bool loop,
                                       bool playNow, bool destroyAfterFinished);
    static AudioSource& NewAudioSource(MixerGroupPtr audioMixer, SceneObject& go, std::string_view audioName,
                                       float minDistance, float maxDistance, float volume,
                                       AudioClipPtr audioClip, bool loop, bool playNow,
                                       bool destroyAfterFinished);

    static void NewHighPassFilter(AudioSource* source, float freq, int level);
    static void NewLowPassFilter(AudioSource* source, float freq);
};

}  // namespace driftline

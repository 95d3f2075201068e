#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace driftline {

/// How a sound fades beyond its minimum distance. Both are silent from the maximum distance on.
enum class Rolloff { Inverse, Linear };

/// Plays sounds from its object. Disabling or deactivating it stops them, and it plays nothing meanwhile.
class AudioSource : public Component {
public:
    /// Giving it another clip stops the one that is playing.
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    float spatialBlend = 0.0f;  ///< 0 is heard alike everywhere, 1 comes from the object.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    Rolloff rolloff = Rolloff::Inverse;
    float dopplerLevel = 1.0f;
    MixerGroupPtr output;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    /// Plays `clip` from its start.
    void Play();
    /// Plays over whatever else is playing, at the source's pitch and volume. A null clip is skipped.
    void PlayOneShot(AudioClipPtr sound, float volumeScale = 1.0f);
    /// Stops the one-shots too.
    void Stop();
    /// True while `clip` or a one-shot has not ended, audible or not.
    bool IsPlaying() const;
    /// Seconds into `clip`.
    float PlayTime() const;

private:
    friend class AudioSystem;

    struct Playback {
        AudioClipPtr clip;
        std::uint64_t id = 0;
        bool oneShot = false;
        float volumeScale = 1.0f;
        double time = 0.0;
        bool begun = false;  ///< The frame in which it was started does not count toward its time.
    };

    void OnEnable() override;
    void OnDisable() override;

    void Start(AudioClipPtr sound, bool oneShot, float volumeScale);
    void Advance(float seconds);
    bool Loops(const Playback& playback) const { return loop && !playback.oneShot; }
    bool IsReplaced(const Playback& playback) const { return !playback.oneShot && playback.clip != clip; }

    std::vector<Playback> playbacks;
    float lastDistance = -1.0f;  ///< From the listener; negative when it is not known.
    float recedingSpeed = 0.0f;
    ListLink<AudioSource> liveLink{this};
};

/// Muffles the sources on its object.
class LowPassFilter : public Component {
public:
    float cutoffFrequency = 5000.0f;
    float resonance = 1.0f;
};

/// Thins out the sources on its object.
class HighPassFilter : public Component {
public:
    float cutoffFrequency = 5000.0f;
    float resonance = 1.0f;
};

}  // namespace driftline

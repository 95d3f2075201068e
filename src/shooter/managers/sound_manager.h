#pragma once

#include "engine/audio/audio_source.h"

namespace driftline::fennic {

/// Plays sounds for objects that may be gone before the sound is. Its object carries the one source that
/// they share, so a new pitch also bends what is still playing.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    /// Through the run's sound manager; silent without one.
    static void Play(AudioClipPtr clip, float delay = 0.0f, float pitch = 0.0f, float spatialBlend = 0.0f);

    /// `pitch` is how far the pitch may stray from 1.
    void PlaySound(AudioClipPtr clip, float delay, float pitch, float spatialBlend);

private:
    void OnCreate() override;

    Routine PlayLater(AudioClipPtr clip, float delay, float pitch, float spatialBlend);
};

}  // namespace driftline::fennic

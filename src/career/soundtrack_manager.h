#pragma once

#include "engine/audio/audio_source.h"

namespace driftline {

/// Plays the menu's music in the main menu and the driving music everywhere else. The first one stays for the
/// whole run.
class ZK_SoundtrackManager : public Component {
public:
    static inline Ref<ZK_SoundtrackManager> Instance;

    Ref<AudioSource> audioSource;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine FollowScene();
    void Play(const AudioClipPtr& track) const;
};

}  // namespace driftline

#pragma once

#include "engine/animation/animated.h"

namespace driftline {

/// Plays one of its named clips at a time. A clip that has ended leaves its last pose.
class ClipPlayer : public Animated {
public:
    std::vector<AnimationClipPtr> clips;  ///< The first is the default.
    bool playOnEnable = false;

    /// Plays the default clip from its start.
    void Play();
    /// An unknown name is warned about and changes nothing.
    void Play(std::string_view clipName);
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view clipName) const { return playing && playing->Name() == clipName; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    AnimationClipPtr playing;
    float time = 0.0f;
};

}  // namespace driftline

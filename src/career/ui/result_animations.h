#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"

namespace driftline {

// Both run on unscaled time, and answer to messages named after their operations.

/// Slides its rectangle in from off the screen, and then lets a count below it run.
class ZK_ButtonSlideAnimation : public Component {
public:
    enum class SlideFrom { Left = 0, Right = 1, Top = 2, Buttom = 3 };

    SlideFrom slideFrom = SlideFrom::Left;
    float speed = 5000.0f;  ///< Canvas units a second.
    bool actWhenEnabled = false;
    /// The sound always starts; this stops it when the slide arrives.
    bool playSound = true;
    Ref<UiRect> getRect;
    Vec2 originalPosition;
    bool actNow = false;
    bool endedAnimation = false;
    Ref<ZK_ButtonSlideAnimation> playWhenThisEnds;
    Ref<AudioSource> slidingAudioSource;

    void Animate() { actNow = true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { MoveOffScreen(); }
    void OnFrame() override;
    void OnMessage(std::string_view message) override;

    void MoveOffScreen() const;
    void Slide();
    void Arrive();
};

/// Counts its label up from 0 to the number that it held.
class ZK_CountAnimation : public Component {
public:
    Ref<Label> text;
    std::string originalText;
    float originalValue = 0.0f;
    float targetValue = 0.0f;  ///< Where the count has got to.
    bool actNow = false;
    bool endedAnimation = false;

    /// Takes the label's number, or 0 when it holds none, and shows "0".
    void GetNumber();
    void Count() { actNow = true; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnMessage(std::string_view message) override;
};

}  // namespace driftline

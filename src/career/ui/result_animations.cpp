/*
 * Brings panels in one after another and counts up the numbers on them once they have arrived. A
 * slide waits for the one in playWhenThisEnds, moves to the position it had at creation, and then
 * either ends or starts a count found below it. That count marks the slide as ended when it
 * reaches its number, which releases the next slide in the chain. Starting only sets a flag that
 * OnFrame polls, so a start may come before its turn.
 */
#include "career/ui/result_animations.h"

#include "career/career_assets.h"
#include "career/ui/create_audio_source.h"
#include "engine/core/number_format.h"
#include "engine/render/camera.h"

namespace driftline {
namespace {

constexpr Vec2 offScreen{2000.0f, 500.0f};
constexpr float closeEnough = 0.05f;
constexpr float countPerSecond = 15000.0f;

}  // namespace

void ZK_ButtonSlideAnimation::OnCreate() {
    getRect = Get<UiRect>();
    originalPosition = getRect->AnchoredPosition();
}

void ZK_ButtonSlideAnimation::OnEnable() {
    if (actWhenEnabled) {
        actNow = true;
        endedAnimation = false;
        MoveOffScreen();
    }
}

void ZK_ButtonSlideAnimation::OnMessage(std::string_view message) {
    if (message == "Animate") {
        Animate();
    }
}

void ZK_ButtonSlideAnimation::OnFrame() {
    const bool hasItsTurn = !playWhenThisEnds || playWhenThisEnds->endedAnimation;
    if (actNow && !endedAnimation && hasItsTurn) {
        Slide();
    }
    // A slide that acts on enabling stays enabled, and OnEnable plays it again next time.
    if (endedAnimation && !actWhenEnabled) {
        SetEnabled(false);
    }
}

void ZK_ButtonSlideAnimation::MoveOffScreen() const {
    // Only the axis of the chosen side changes: from the left, a rest at (120, -40) starts at
    // (-2000, -40).
    Vec2 start = originalPosition;
    switch (slideFrom) {
        case SlideFrom::Left: start.x = -offScreen.x; break;
        case SlideFrom::Right: start.x = offScreen.x; break;
        case SlideFrom::Top: start.y = offScreen.y; break;
        case SlideFrom::Buttom: start.y = -offScreen.y; break;
    }
    getRect->SetAnchoredPosition(start);
}

void ZK_ButtonSlideAnimation::Slide() {
    const Vec2 position =
        MoveToward(getRect->AnchoredPosition(), originalPosition, Time::UnscaledDelta() * speed);
    // The last step is left to Arrive, which sets the exact position. At 5000 units a second, a
    // frame of 0.02 s moves 100 units.
    if (Distance(position, originalPosition) <= closeEnough) {
        Arrive();
        return;
    }
    getRect->SetAnchoredPosition(position);
    if (const Camera* camera = Camera::Main(); camera != nullptr && !slidingAudioSource) {
        const AudioClipPtr& clip = ZK_Settings::Instance().labelSlideAudioClip;
        slidingAudioSource = ZK_CreateAudioSource::NewAudioSource(camera->Object(), "Label Slide", 0.0f, 0.0f,
                                                                  1.0f, clip, false, true, true);
    }
}

void ZK_ButtonSlideAnimation::Arrive() {
    if (playSound && slidingAudioSource) {
        slidingAudioSource->Stop();
    }
    getRect->SetAnchoredPosition(originalPosition);
    auto* count = GetInChildren<ZK_CountAnimation>();
    if (count != nullptr && !count->endedAnimation) {
        // The slide has not ended yet, so OnFrame comes back here each frame until the count is
        // done; setting its flag again changes nothing.
        count->Count();
    } else {
        endedAnimation = true;
    }
}

void ZK_CountAnimation::OnCreate() {
    text = Get<Label>();
    originalText = text->text;
}

void ZK_CountAnimation::OnMessage(std::string_view message) {
    if (message == "GetNumber") {
        GetNumber();
    } else if (message == "Count") {
        Count();
    }
}

// Must run before the count starts, since originalValue is 0 until then and the count would end at
// once on 0.
void ZK_CountAnimation::GetNumber() {
    originalValue = ParseFloat(text->text).value_or(0.0f);
    text->text = FormatFixed(0.0);
}

void ZK_CountAnimation::OnFrame() {
    if (!actNow || endedAnimation) {
        return;
    }
    // At 15000 a second, a frame of 0.02 s adds 300, so 4500 takes 15 frames.
    targetValue = MoveToward(targetValue, originalValue, Time::UnscaledDelta() * countPerSecond);
    endedAnimation = originalValue - targetValue <= closeEnough;
    text->text = FormatFixed(endedAnimation ? originalValue : targetValue);
    if (endedAnimation) {
        if (auto* slide = GetInParents<ZK_ButtonSlideAnimation>()) {
            slide->endedAnimation = true;
        }
        SetEnabled(false);
    }
}

}  // namespace driftline

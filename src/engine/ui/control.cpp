/*
 * Turns pointer events into two counts, of presses and of hovers, and eases the face toward what
 * they and the focus call for once a frame. Counts are used because several pointers can be on one
 * control at once.
 */
#include "engine/ui/control.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace driftline {
namespace {

constexpr float easingRate = 22.0f;

}  // namespace

bool UiControl::IsUsable() const {
    for (const SceneObject* above = &Object(); above != nullptr; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group != nullptr && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }
    return interactable && IsLive();
}

void UiControl::OnPointerDown(const PointerEventData& /*eventData*/) {
    ++pressCount;
}

void UiControl::OnPointerUp(const PointerEventData& /*eventData*/) {
    // OnDisable clears the counts, so a release may arrive for a press already forgotten; the
    // floor keeps it from cancelling the next press.
    pressCount = std::max(0, pressCount - 1);
}

void UiControl::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (IsUsable()) {
        Activate();
    }
}

void UiControl::OnPointerEnter(const PointerEventData& /*eventData*/) {
    ++hoverCount;
}

void UiControl::OnPointerExit(const PointerEventData& /*eventData*/) {
    hoverCount = std::max(0, hoverCount - 1);
}

float UiControl::Easing() {
    // The exponential makes the easing independent of the frame rate: at 60 frames a second each
    // frame covers about 31% of the remaining way.
    return 1.0f - std::exp(-easingRate * Time::UnscaledDelta());
}

void UiControl::OnDisable() {
    pressCount = hoverCount = 0;
    if (image) {
        image->highlight = image->focusRing = 0.0f;
    }
}

void UiControl::AfterFrame() {
    Show();
    if (!image) {
        return;
    }
    const bool focused = PerRun<UiSystem>().Focused() == this;
    const float resting = hoverCount > 0 || focused ? 1.0f : 0.0f;
    // A press wins over hover and focus.
    const float highlight = IsPressed() ? -1.0f : resting;
    image->highlight = Lerp(image->highlight, interactable ? highlight : 0.0f, Easing());
    image->focusRing = Lerp(image->focusRing, focused ? 1.0f : 0.0f, Easing());
}

}  // namespace driftline

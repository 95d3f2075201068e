/*
 * Gives menu objects small behaviours that work independently of each other. The fade runs as a
 * routine begun on enable, while the key and the tip are polled each frame. Drags are only passed
 * on, and the camera that receives them does the turning.
 */
#include "career/ui/menu_helpers.h"

#include "engine/input/input.h"
#include "engine/input/named_axes.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/ui_rect.h"

namespace driftline {
namespace {

constexpr float fadeSeconds = 1.0f;
constexpr float fadeRate = 5.0f;

}  // namespace

void ZK_UIFade::OnEnable() {
    if (!canvasGroup) {
        canvasGroup = Object().GetOrAdd<CanvasGroup>();
    }
    StartRoutine(FadeIn());
}

Routine ZK_UIFade::FadeIn() {
    canvasGroup->SetAlpha(0.0f);
    for (float elapsed = 0.0f; elapsed < fadeSeconds; elapsed += Time::Delta()) {
        // Each step covers a share of what is left, so alpha reaches only about 0.99 in the
        // second; the line after the loop closes the gap.
        canvasGroup->SetAlpha(Lerp(canvasGroup->Alpha(), 1.0f, Time::Delta() * fadeRate));
        co_await NextFrame{};
    }
    canvasGroup->SetAlpha(1.0f);
}

void ZK_UIKeyEnter::OnFrame() {
    if (Axes().WasPressed(inputName)) {
        button->Click();
    }
}

void ZK_UIMobileDrag::OnCreate() {
    showroomCamera = FindComponent<ZK_ShowroomCamera>();
}

void ZK_UIMobileDrag::OnDrag(const PointerEventData& eventData) {
    // The camera is looked up once, at creation; without one, drags do nothing.
    if (showroomCamera) {
        showroomCamera->OnDrag(eventData);
    }
}

// The tip goes to the left of a control that starts further right than the screen is high.
void ZK_UIShowInfoOnMouseEnter::OnFrame() {
    if (!info->IsActiveSelf()) {
        return;
    }
    const auto [left, right] = std::ranges::minmax(Get<UiRect>()->WorldCorners(), {}, &Vec3::x);
    // On a 1920 by 1080 screen, a control whose left edge is at 1200 flips its tip.
    const bool flips = right.x < 0.0f || left.x > Screen().size.ToVec2().y;
    const Vec2 pointer = Input().Mouse().position;
    info->SetPosition({pointer.x + (flips ? -offsetX : offsetX), pointer.y + offsetY, 0.0f});
}

}  // namespace driftline

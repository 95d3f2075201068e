/*
 * Moves content behind a window and keeps the offset between zero and Range(). Wheel, drag, glide
 * and Reveal all end in ScrollTo, which is where offset, atEnd and the content's position change
 * together. AfterFrame runs the glide, follows a growing end and places the thumb.
 */
#include "engine/ui/scroll_view.h"

namespace driftline {
namespace {

constexpr float unitsPerNotch = 64.0f;
constexpr float glideDecay = 5.0f;  ///< Per second.
constexpr float revealMargin = 8.0f;

}  // namespace

void ScrollView::ScrollTo(float newOffset) {
    const float range = Range();
    offset = Clamp(newOffset, 0.0f, range);
    // Also true when everything fits, since offset and range are then both zero. A short chat
    // therefore starts following once it outgrows the window.
    atEnd = offset >= range;
    if (content) {
        content->SetAnchoredPosition(direction == UiAxis::Vertical ? Vec2{0.0f, offset}
                                                                   : Vec2{-offset, 0.0f});
    }
}

void ScrollView::Reveal(const UiRect& item) {
    const UiRect& window = *Get<UiRect>();
    const float ahead = -Forward(window.ScreenToLocal(item.ScreenCentre()) - window.LocalRect().Center());
    // How far the item's centre may lie from the window's centre while still in view with its
    // margin. A window of 300 and an item of 40 give 130 - 8 = 122; an item 150 ahead then scrolls
    // by 28, and one 100 ahead not at all.
    const float leeway = std::max(0.0f, Along(window.Size() - item.Size(), direction) * 0.5f - revealMargin);
    speed = 0.0f;
    ScrollTo(offset + ahead - Clamp(ahead, -leeway, leeway));
}

void ScrollView::AfterFrame() {
    const float dt = Time::UnscaledDelta();
    // Speed fades four times faster during a drag, so a finger that rests before lifting leaves
    // little glide.
    speed *= std::exp(-(dragging ? 4.0f : 1.0f) * glideDecay * dt);
    // Reads atEnd as the last ScrollTo left it, before any growth since then; ScrollTo then clamps
    // infinity to the new range.
    const bool follows = followsEnd && atEnd;
    ScrollTo(follows ? infinity : offset + (dragging ? 0.0f : speed * dt));
    ShowThumb();
}

void ScrollView::OnBeginDrag(const PointerEventData& /*eventData*/) {
    dragging = true;
}

void ScrollView::OnDrag(const PointerEventData& eventData) {
    const UiRect& window = *Get<UiRect>();
    // The delta is a distance, not a point, so the converted screen origin is subtracted to leave
    // just scale and rotation.
    const float travel = Forward(window.ScreenToLocal(eventData.delta) - window.ScreenToLocal({}));
    if (Time::UnscaledDelta() > 0.0f) {
        speed = Lerp(speed, travel / Time::UnscaledDelta(), 0.5f);
    }
    ScrollTo(offset + travel);
}

void ScrollView::OnEndDrag(const PointerEventData& /*eventData*/) {
    dragging = false;
}

void ScrollView::OnScroll(const PointerEventData& eventData) {
    speed = 0.0f;
    ScrollTo(offset - eventData.scroll * unitsPerNotch);
}

float ScrollView::Range() const {
    const auto* window = Get<UiRect>();
    return content && window != nullptr ? std::max(0.0f, Along(content->Size() - window->Size(), direction))
                                        : 0.0f;
}

// Moving the content up, or to the left, brings later items into view.
float ScrollView::Forward(Vec2 movement) const {
    return direction == UiAxis::Vertical ? movement.y : -movement.x;
}

void ScrollView::ShowThumb() const {
    if (!thumb) {
        return;
    }
    const float range = Range();
    thumb->Object().SetActive(range > 0.0f);
    if (range > 0.0f) {
        const float length = Along(content->Size(), direction);
        // Content of 1000 in a window of 250, scrolled by 250, gives before 0.25 and after 0.5.
        // With y upward, a vertical thumb then spans 0.5 to 0.75.
        const float before = offset / length;
        const float after = (range - offset) / length;
        const bool downward = direction == UiAxis::Vertical;
        SetAlong(thumb->anchorMin, direction, downward ? after : before);
        SetAlong(thumb->anchorMax, direction, 1.0f - (downward ? before : after));
    }
}

}  // namespace driftline

#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace driftline {

/// A window on content that is longer than it, moved by the wheel, by dragging and by the focus.
class ScrollView : public ClipArea, public DragHandler, public ScrollHandler {
public:
    UiAxis direction = UiAxis::Vertical;
    /// A child anchored at the top or at the left.
    Ref<UiRect> content;
    /// Optional: stretched over the part of its parent that stands for what is in view.
    Ref<UiRect> thumb;
    /// Stays at the end while the content grows, unless the player has scrolled back: a chat.
    bool followsEnd = false;

    /// How much of the content lies before the window, in canvas units.
    float Offset() const { return offset; }
    void ScrollTo(float newOffset);
    /// Scrolls as little as it takes to show that descendant.
    void Reveal(const UiRect& item);

private:
    void AfterFrame() override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

    float Range() const;
    float Forward(Vec2 movement) const;
    void ShowThumb() const;

    float offset = 0.0f;
    float speed = 0.0f;
    bool dragging = false;
    bool atEnd = true;
};

}  // namespace driftline

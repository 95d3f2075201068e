/*
 * Applies a Spot to a rectangle, leaving the position to the parent's layout if it has one.
 */
#include "content/kit/widgets/placing.h"

#include "engine/ui/layout.h"

namespace driftline {

void Resize(UiRect& rect, Vec2 size) {
    if (size.x > 0.0f) {
        rect.size.x = size.x;
        rect.fitWidth = false;
    }
    if (size.y > 0.0f) {
        rect.size.y = size.y;
        rect.fitHeight = false;
    }
}

void MoveTo(UiRect& rect, const Spot& spot) {
    Resize(rect, spot.size);
    const SceneObject* parent = rect.Object().Parent();
    if (parent != nullptr && parent->Get<Layout>() != nullptr && !rect.outsideLayout) {
        return;
    }
    rect.SetAnchor(spot.anchor);
    // Turns the inset inward: with a pivot of {1, 1}, {20, 20} becomes {-20, -20}; a centred pivot
    // keeps the sign.
    const Vec2 inward{rect.pivot.x > 0.5f ? -1.0f : 1.0f, rect.pivot.y > 0.5f ? -1.0f : 1.0f};
    rect.SetAnchoredPosition(Scaled(spot.inset, inward));
}

}  // namespace driftline

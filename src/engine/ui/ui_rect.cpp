/*
 * Works out where a rectangle lies in its parent and converts between its own space and the
 * screen. Measure records the wanted length on an axis, then FollowAnchors or a parent's layout
 * calls Occupy, which sets the place and the final length. The transform holds anchorPoint plus
 * the caller's offset, so a new layout can move the one and keep the other.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace driftline {

void UiRect::SetAnchor(Anchor anchor) {
    anchorMin = anchorMax = pivot = SharesOf(anchor);
}

void UiRect::Stretch(Vec2 margin) {
    anchorMin = Vec2::zero;
    anchorMax = Vec2::one;
    pivot = SharesOf(Anchor::Centre);
    // Size is added to the anchors' span, so a margin of 10 on both sides makes it -20.
    size = margin * -2.0f;
    fitWidth = fitHeight = false;
    outsideLayout = true;
    SetAnchoredPosition({});
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec3 position = Object().LocalPosition();
    return Vec2{position.x, position.y} - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    const Vec2 local = anchorPoint + position;
    Object().SetLocalPosition({local.x, local.y, Object().LocalPosition().z});
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Vec2 low = LocalRect().corner;
    const Vec2 high = LocalRect().FarCorner();
    const auto world = [this](float x, float y) { return Object().PointToWorld({x, y, 0.0f}); };
    return {world(low.x, low.y), world(low.x, high.y), world(high.x, high.y), world(high.x, low.y)};
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPosition) const {
    // Borrows the object's own depth, so that the point lies in the plane of an unturned
    // rectangle.
    const Vec3 local = Object().PointToLocal({screenPosition.x, screenPosition.y, Object().Position().z});
    return {local.x, local.y};
}

Vec2 UiRect::ScreenCentre() const {
    const Vec2 local = LocalRect().Center();
    const Vec3 world = Object().PointToWorld({local.x, local.y, 0.0f});
    return {world.x, world.y};
}

void UiRect::Occupy(UiAxis axis, float start, float length) {
    // Size() adds slack back, so the rectangle gets the given length while the size that was set
    // stays untouched.
    SetAlong(slack, axis, length - Along(size, axis));
    placed = true;
    // The pivot's place in the parent: a start of 20, a length of 100 and a pivot of 0.5 give 70.
    const float point = start + Along(pivot, axis) * length;
    if (point != Along(anchorPoint, axis)) {
        // The offset has to be read before anchorPoint changes. That way a scrolled or shifted
        // object keeps its offset when the layout moves it.
        const Vec2 offset = AnchoredPosition();
        SetAlong(anchorPoint, axis, point);
        SetAnchoredPosition(offset);
    }
}

void UiRect::OnCreate() {
    JoinParent();
}

void UiRect::OnParentChanged() {
    if (Object().Parent() != knownParent) {
        // JoinParent lays out just for a rectangle without a place, so the place from the old
        // parent is given up first. A notice that leaves the direct parent the same changes
        // nothing.
        placed = false;
        JoinParent();
    }
}

// Laying out at once lets the components beside this one read their place when they are created.
void UiRect::JoinParent() {
    knownParent = Object().Parent();
    if (knownParent && knownParent->Get<Layout>() != nullptr && !outsideLayout) {
        // Under a layout the object starts exactly on the place it is given, without an offset
        // left from before.
        SetAnchoredPosition({});
    }
    auto* canvas = GetInParents<Canvas>();
    if (!placed && canvas != nullptr && Object().IsActive()) {
        canvas->LayOut();
    }
}

void UiRect::Measure(UiAxis axis) {
    const bool fits = axis == UiAxis::Horizontal ? fitWidth : fitHeight;
    SizedContent* content = fits ? Get<SizedContent>() : nullptr;
    // A fitted axis without a label or layout to ask falls back to the set size.
    SetAlong(wanted, axis, content != nullptr ? content->ContentLength(axis) : Along(size, axis));
}

void UiRect::FollowAnchors(UiAxis axis, const Rect& parent) {
    const float low = Along(parent.corner + Scaled(parent.size, anchorMin), axis);
    const float span = Along(Scaled(parent.size, anchorMax - anchorMin), axis);
    const bool stretches = Along(anchorMin, axis) != Along(anchorMax, axis);
    // In a parent from -200 to 200, anchors 0 and 1 with a size of -20 give a length of 380, and a
    // centred pivot starts it at -190. Where the anchors meet, the span is zero and the pivot
    // lands on the anchor.
    const float length = stretches ? span + Along(size, axis) : WantedLength(axis);
    Occupy(axis, low + (span - length) * Along(pivot, axis), length);
}

}  // namespace driftline

#pragma once

#include "engine/ui/ui_rect.h"

namespace driftline {

/// Where a widget goes in a parent without a layout. In a row or column only the size counts.
struct Spot {
    Spot(Anchor anchor = Anchor::Centre, Vec2 inset = {}, Vec2 size = {})
        : anchor(anchor), inset(inset), size(size) {}

    Anchor anchor;
    /// Inward from the anchor's edges; rightward or upward on an axis where it is centred.
    Vec2 inset;
    /// A length of 0 leaves the widget its own, which for a container is that of its contents.
    Vec2 size;
};

inline SceneObject& ObjectOf(SceneObject& widget) {
    return widget;
}

inline SceneObject& ObjectOf(const Component& widget) {
    return widget.Object();
}

template <class Widget>
UiRect& RectOf(Widget& widget) {
    return ObjectOf(widget).template GetOrAdd<UiRect>();
}

void Resize(UiRect& rect, Vec2 size);
void MoveTo(UiRect& rect, const Spot& spot);

// Each of these takes an object or a component and gives it back, so that they nest.

template <class Widget>
Widget& At(Widget& widget, const Spot& spot) {
    MoveTo(RectOf(widget), spot);
    return widget;
}

template <class Widget>
Widget& Sized(Widget& widget, Vec2 size) {
    Resize(RectOf(widget), size);
    return widget;
}

/// Covers its parent, whatever the parent's layout.
template <class Widget>
Widget& Stretched(Widget& widget, Vec2 margin = {}) {
    RectOf(widget).Stretch(margin);
    return widget;
}

/// Takes the spare room of its row or column.
template <class Widget>
Widget& Growing(Widget& widget) {
    RectOf(widget).grow = 1.0f;
    return widget;
}

template <class Widget>
Widget& Named(Widget& widget, std::string_view name) {
    ObjectOf(widget).SetName(name);
    return widget;
}

template <class Widget>
Widget& Hidden(Widget& widget) {
    ObjectOf(widget).SetActive(false);
    return widget;
}

}  // namespace driftline

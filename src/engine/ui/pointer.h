#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace driftline {

struct PointerEventData {
    static constexpr int mouseId = -1;

    /// `mouseId`, or the finger's id.
    int pointerId = mouseId;
    /// Pixels from the bottom left.
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches, positive away from the player.
    float scroll = 0.0f;
};

// A live component gets pointer events by also deriving from these. An event starts at the topmost graphic
// that catches the pointer, and goes to the nearest object at or above it that has a handler of its kind.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEventData& /*eventData*/) {}
    /// Follows every press, wherever the pointer has gone.
    virtual void OnPointerUp(const PointerEventData& /*eventData*/) {}
    /// Pressed and released on this object.
    virtual void OnPointerClick(const PointerEventData& /*eventData*/) {}

protected:
    ~PressHandler() = default;
};

/// A drag that starts on a press handler further down takes the pointer away from it, with no click.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& /*eventData*/) {}
    /// In every frame in which the held pointer has moved.
    virtual void OnDrag(const PointerEventData& /*eventData*/) {}
    virtual void OnEndDrag(const PointerEventData& /*eventData*/) {}

protected:
    ~DragHandler() = default;
};

/// Unlike the others this reaches every object above the graphic.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& /*eventData*/) {}
    virtual void OnPointerExit(const PointerEventData& /*eventData*/) {}

protected:
    ~HoverHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& eventData) = 0;

protected:
    ~ScrollHandler() = default;
};

/// Offers the presses and drags on its object as callback lists.
class PointerDispatcher : public Component, public PressHandler, public DragHandler {
public:
    using PointerEvent = Event<const PointerEventData&>;

    PointerEvent onPointerDown;
    PointerEvent onPointerUp;
    PointerEvent onPointerClick;
    PointerEvent onDrag;
    PointerEvent onEndDrag;

private:
    void OnPointerDown(const PointerEventData& eventData) override { onPointerDown.Raise(eventData); }
    void OnPointerUp(const PointerEventData& eventData) override { onPointerUp.Raise(eventData); }
    void OnPointerClick(const PointerEventData& eventData) override { onPointerClick.Raise(eventData); }
    void OnDrag(const PointerEventData& eventData) override { onDrag.Raise(eventData); }
    void OnEndDrag(const PointerEventData& eventData) override { onEndDrag.Raise(eventData); }
};

}  // namespace driftline

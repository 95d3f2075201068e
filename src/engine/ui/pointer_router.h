#pragma once

#include <map>

#include "engine/ui/display_list.h"
#include "engine/ui/pointer.h"

namespace driftline {

/// Turns the mouse and the fingers into pointer events.
class PointerRouter {
public:
    /// Raised before the handlers hear of a press, with what it landed on, which may be null.
    std::function<void(SceneObject*)> onPress;

    void Route(const DisplayList& display);

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool dragging = false;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        std::vector<Ref<SceneObject>> hovered;
    };

    Pointer& MoveTo(int id, Vec2 position);
    void RouteMouse(const DisplayList& display);
    void RouteFingers(const DisplayList& display);
    void Update(Pointer& pointer, SceneObject* hit, bool down);

    static void Hover(Pointer& pointer, SceneObject* hit);
    static void Press(Pointer& pointer, SceneObject* hit);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, SceneObject* hit);

    std::map<int, Pointer> pointers;
};

}  // namespace driftline

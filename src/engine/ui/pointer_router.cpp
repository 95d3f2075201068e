/*
 * Turns the state of the mouse and the fingers into hover, press, drag and scroll events. Both
 * take the same path: MoveTo updates the pointer's record, the display list tells what lies under
 * it, and Update compares its held state with the one before to call Press, Drag or Release. The
 * record in `pointers` keeps the hovered, pressed and dragged objects between frames, so a gesture
 * stays with the objects it began on.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/handlers.h"

namespace driftline {
namespace {

/// How far a press may wander, as a share of the screen's height, before a drag takes it over.
constexpr float tapTolerance = 0.015f;

}  // namespace

void PointerRouter::Route(const DisplayList& display) {
    RouteMouse(display);
    RouteFingers(display);
}

PointerRouter::Pointer& PointerRouter::MoveTo(int id, Vec2 position) {
    const auto [entry, isNew] = pointers.try_emplace(id);
    PointerEventData& data = entry->second.data;
    data.pointerId = id;
    // A new pointer has no earlier position, so without this a finger landing at (500, 300) would
    // seem to have moved that far.
    data.delta = isNew ? Vec2{} : position - data.position;
    data.position = position;
    return entry->second;
}

void PointerRouter::RouteMouse(const DisplayList& display) {
    const MouseState& mouse = Input().Mouse();
    Pointer& pointer = MoveTo(PointerEventData::mouseId, mouse.position);
    // A locked or missing mouse is over nothing, but still passes through Update, so a press
    // already under way gets its release.
    const bool points = Input().mousePresent && !Screen().cursorLocked;
    SceneObject* hit = points ? display.ObjectAt(mouse.position) : nullptr;
    pointer.data.scroll = mouse.scroll.y;
    Update(pointer, hit, mouse.IsHeld(MouseButton::Left));
    if (mouse.scroll.y != 0.0f) {
        Send(NearestHandler<ScrollHandler>(hit), &ScrollHandler::OnScroll, pointer.data);
    }
}

void PointerRouter::RouteFingers(const DisplayList& display) {
    for (const Touch& touch : Input().Touches()) {
        Pointer& pointer = MoveTo(touch.id, touch.position);
        // Being over nothing, a cancelled touch does not match the object it pressed, and so makes
        // no click.
        SceneObject* hit = touch.phase == TouchPhase::Cancelled ? nullptr : display.ObjectAt(touch.position);
        Update(pointer, hit, touch.IsDown());
        if (!touch.IsDown()) {
            // The exits have to be sent before the record that lists the hovered objects is
            // erased.
            Hover(pointer, nullptr);
            pointers.erase(touch.id);
        }
    }
}

void PointerRouter::Update(Pointer& pointer, SceneObject* hit, bool down) {
    Hover(pointer, hit);
    const bool wasDown = std::exchange(pointer.down, down);
    if (down && !wasDown) {
        // Called for a press that hits nothing too, with null, and before any handler hears of the
        // press.
        onPress(hit);
        Press(pointer, hit);
    }
    // Tests the earlier state, so the frame of the press does not drag, while movement in the
    // frame of the release still does, before Release forgets the target.
    if (wasDown && pointer.data.delta != Vec2::zero) {
        Drag(pointer);
    }
    if (wasDown && !down) {
        Release(pointer, hit);
    }
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* hit) {
    // Exits come before enters. Going from one button to another in the same panel, the first
    // button exits, the panel stays because it also holds the new hit, and the second button
    // enters.
    std::erase_if(pointer.hovered, [&](const SceneObject* object) {
        const bool stays = object != nullptr && hit != nullptr && hit->IsWithin(*object);
        if (!stays) {
            Send(object, &HoverHandler::OnPointerExit, pointer.data);
        }
        return !stays;
    });
    for (SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        if (std::ranges::find(pointer.hovered, object, &Ref<SceneObject>::Get) == pointer.hovered.end()) {
            pointer.hovered.emplace_back(object);
            Send(object, &HoverHandler::OnPointerEnter, pointer.data);
        }
    }
}

void PointerRouter::Press(Pointer& pointer, SceneObject* hit) {
    pointer.data.pressPosition = pointer.data.position;
    pointer.dragging = false;
    // These can be two objects, such as a button and the scrolling area around it; Drag decides
    // between them.
    pointer.pressed = NearestHandler<PressHandler>(hit);
    pointer.dragged = NearestHandler<DragHandler>(hit);
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.data);
}

void PointerRouter::Drag(Pointer& pointer) {
    if (!pointer.dragged) {
        return;
    }
    if (!pointer.dragging) {
        // With a different object pressed, the drag waits for 0.015 of the screen's height, 16.2
        // pixels at 1080. If the pressed object handles drags itself, or nothing is pressed, it
        // begins with the first movement.
        if (pointer.pressed && pointer.pressed != pointer.dragged) {
            const float tolerance = tapTolerance * Screen().size.ToVec2().y;
            if (Distance(pointer.data.position, pointer.data.pressPosition) < tolerance) {
                return;
            }
            // Clearing `pressed` is what keeps Release from sending a click, or a second
            // OnPointerUp, to the object that lost the pointer.
            Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.data);
        }
        pointer.dragging = true;
        Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.data);
    }
    // Follows OnBeginDrag in the same frame. The delta is that of this frame alone; movement made
    // while waiting shows only against pressPosition.
    Send(pointer.dragged, &DragHandler::OnDrag, pointer.data);
}

void PointerRouter::Release(Pointer& pointer, SceneObject* hit) {
    const SceneObject* pressed = std::exchange(pointer.pressed, nullptr);
    const SceneObject* dragged = std::exchange(pointer.dragged, nullptr);
    Send(pressed, &PressHandler::OnPointerUp, pointer.data);
    // The pointer may have left and come back: what counts is that the handler under it now is the
    // one that was pressed.
    if (pressed == NearestHandler<PressHandler>(hit)) {
        Send(pressed, &PressHandler::OnPointerClick, pointer.data);
    }
    // Sent last, and only if OnBeginDrag went out before.
    if (std::exchange(pointer.dragging, false)) {
        Send(dragged, &DragHandler::OnEndDrag, pointer.data);
    }
}

}  // namespace driftline

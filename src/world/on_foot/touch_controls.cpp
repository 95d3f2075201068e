/*
 * Pointers, keys and a gamepad become a stick direction and a look distance for other components
 * to read. Fingers and keys both go through JoyStick::Deflect, so the handle and InputDirection
 * agree. The look field follows the pointer that pressed it last and measures its movement once a
 * frame.
 */
#include "world/on_foot/touch_controls.h"

#include "engine/input/input.h"
#include "engine/input/named_axes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

constexpr float handleTravel = 1.0f / 3.0f;  ///< Of the background's size.

}  // namespace

void JoyStick::Deflect(Vec2 direction) {
    direction = ClampLength(direction, 1.0f);
    InputDirection = {direction.x, direction.y, 0.0f};
    if (joystick) {
        // On a background 300 wide, a full push to the right puts the handle at 100.
        joystick->SetAnchoredPosition(Scaled(direction, jsContainer->Size()) * handleTravel);
    }
}

void JoyStick::OnFirstFrame() {
    jsContainer = Get<UiRect>();
    joystick = Object().Child(0)->Get<UiRect>();
    InputDirection = Vec3::zero;
}

void JoyStick::OnDrag(const PointerEventData& eventData) {
    if (jsContainer) {
        const Vec2 point = jsContainer->ScreenToLocal(eventData.position);
        // Local points count from the centre, so the edge is half the size away: 75 on a width of
        // 300 gives 0.5.
        Deflect(Vec2{point.x / jsContainer->Size().x, point.y / jsContainer->Size().y} * 2.0f);
    }
}

void StickKeys::OnFrame() {
    const Vec2 direction{Axes().Raw("Horizontal"), Axes().Raw("Vertical")};
    const bool inUse = direction != Vec2::zero;
    // The exchange comes first so that wasInUse is updated every frame. One last call after the
    // keys are let go centres the stick, and later frames leave a finger's deflection alone.
    if (std::exchange(wasInUse, inUse) || inUse) {
        Get<JoyStick>()->Deflect(direction);
    }
}

// A faded-out group also lets pointers through to the look area below.
void ShownWithTouchControls::Follow() {
    const bool touch = VKTA_Settings::Instance().mobileControllerEnabled;
    Object().GetOrAdd<CanvasGroup>().SetAlpha(touch ? 1.0f : 0.0f);
}

void FixedTouchField::OnFrame() {
    TouchDist = Vec2::zero;
    if (Pressed) {
        const Vec2 position = PointerPosition();
        TouchDist = position - std::exchange(PointerOld, position);
    }
}

void FixedTouchField::OnDisable() {
    Pressed = false;
    TouchDist = Vec2::zero;
}

void FixedTouchField::OnPointerDown(const PointerEventData& eventData) {
    Pressed = true;
    PointerId = eventData.pointerId;
    PointerOld = eventData.position;
}

void FixedTouchField::OnPointerUp(const PointerEventData& eventData) {
    Pressed = Pressed && eventData.pointerId != PointerId;
}

// By id and not by its place in the list, which changes when the finger on the stick is lifted.
Vec2 FixedTouchField::PointerPosition() const {
    const std::vector<Touch>& touches = Input().Touches();
    if (const auto finger = std::ranges::find(touches, PointerId, &Touch::id); finger != touches.end()) {
        return finger->position;
    }
    // A finger that has left the list keeps its old position and so adds no movement.
    return PointerId == PointerEventData::mouseId ? Input().Mouse().position : PointerOld;
}

}  // namespace driftline

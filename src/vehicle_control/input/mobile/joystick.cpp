/*
 * Turns a drag into a push measured in radii of the base, and places the knob by that same push.
 */
#include "vehicle_control/input/mobile/joystick.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace driftline {

void VKTA_UI_Joystick::OnDrag(const PointerEventData& eventData) {
    // The window may have been resized since the first frame.
    FindBase();
    // The scale takes the radius from canvas units to the pointer's pixels. With 100 pixels, a
    // finger 50 to the right gives (0.5, 0), and one 300 away is cut to length 1.
    const float radiusInPixels = Radius() * backgroundSprite->Object().WorldScale().x;
    Push(ClampLength((eventData.position - joystickPosition) / radiusInPixels, 1.0f));
}

void VKTA_UI_Joystick::FindBase() {
    const Vec3 base = backgroundSprite->Object().Position();
    const Vec3 onScreen = _refCam ? _refCam->WorldToScreen(base) : base;
    joystickPosition = {onScreen.x, onScreen.y};
}

void VKTA_UI_Joystick::Push(Vec2 push) {
    inputVector = push;
    handleSprite->SetAnchoredPosition(push * Radius());
}

float VKTA_UI_Joystick::Radius() const {
    return backgroundSprite->Size().x / 2.0f;
}

}  // namespace driftline

#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

class Camera;
class UiRect;

/// A thumb stick: a knob that is dragged about within its base.
class VKTA_UI_Joystick : public Component, public PressHandler, public DragHandler {
public:
    Ref<UiRect> backgroundSprite;
    Ref<UiRect> handleSprite;
    Vec2 inputVector;       ///< At most 1 long.
    Vec2 joystickPosition;  ///< The base's centre on the screen.
    Ref<Camera> _refCam;    ///< Empty on a screen canvas.

    float inputHorizontal() const { return inputVector.x; }
    float inputVertical() const { return inputVector.y; }

    void OnPointerDown(const PointerEventData& /*eventData*/) override {}
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& /*eventData*/) override { Push(Vec2::zero); }

private:
    void OnEnable() override { Push(Vec2::zero); }
    void OnFirstFrame() override { FindBase(); }
    void OnDisable() override { Push(Vec2::zero); }

    void FindBase();
    void Push(Vec2 push);
    float Radius() const;
};

}  // namespace driftline

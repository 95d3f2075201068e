#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

class UiRect;

/// An on-screen stick: a background whose first child is the handle. Its pivot is its centre.
class JoyStick : public Component, public PressHandler, public DragHandler {
public:
    Vec3 InputDirection;  ///< At most 1 long, with z 0.

    /// Moves the stick as a finger would.
    void Deflect(Vec2 direction);

private:
    void OnFirstFrame() override;
    void OnDisable() override { Deflect({}); }
    void OnPointerDown(const PointerEventData& eventData) override { OnDrag(eventData); }
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& /*eventData*/) override { Deflect({}); }

    Ref<UiRect> jsContainer;
    Ref<UiRect> joystick;
};

/// Lets the keys and a gamepad work the JoyStick of its object.
class StickKeys : public Component {
private:
    void OnFrame() override;

    bool wasInUse = false;
};

/// Shows its object only while the touch controls are on. The object stays active, so that StickKeys on a
/// stick still walks with the stick out of sight.
class ShownWithTouchControls : public Component {
private:
    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }

    void Follow();
};

/// An area that is dragged to look around.
class FixedTouchField : public Component, public PressHandler {
public:
    Vec2 TouchDist;  ///< Pixels since the last frame.
    Vec2 PointerOld;
    int PointerId = PointerEventData::mouseId;
    bool Pressed = false;

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    Vec2 PointerPosition() const;
};

}  // namespace driftline

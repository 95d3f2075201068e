#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

class CanvasGroup;
class Image;
class UiRect;

/// An on-screen wheel that is turned by dragging round its centre, and swings back when it is let go. Its
/// object carries an image, a canvas group and a pointer dispatcher. Angles are degrees, positive clockwise.
class VKTA_UI_SteeringWheelController : public Component {
public:
    Ref<Image> steeringWheelTexture;
    float input = 0.0f;  ///< -1..1, in hundredths.
    float steeringWheelAngle = 0.0f;
    float steeringWheelMaximumsteerAngle = 270.0f;
    float steeringWheelResetPosSpeed = 20.0f;        ///< Hundreds of degrees a second.
    float steeringWheelCenterDeadZoneRadius = 5.0f;  ///< Pixels.
    Ref<UiRect> steeringWheelRect;
    Ref<CanvasGroup> steeringWheelCanvasGroup;
    Ref<PointerDispatcher> eventTrigger;

    bool IsPressed() const { return steeringWheelPressed; }
    float GetSteeringWheelInput() const;

private:
    void OnCreate() override;
    void OnEnable() override { LetGo(); }
    void AfterFrame() override;
    void OnDisable() override { LetGo(); }

    void ListenToPointer();
    void Grab(const PointerEventData& eventData);
    void LetGo();
    void StepWheel();
    void FollowFinger();
    void SwingBack();
    /// From straight up, whichever side the finger is on.
    float FingerAngle() const;

    float steeringWheelTempAngle = 0.0f;  ///< The finger's, a frame ago.
    float steeringWheelNewAngle = 0.0f;
    bool steeringWheelPressed = false;
    Vec2 steeringWheelCenter;
    Vec2 steeringWheelTouchPos;
};

}  // namespace driftline

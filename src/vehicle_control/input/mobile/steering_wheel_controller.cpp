/*
 * Turns the circling of a finger into a wheel angle, and that angle into a steering value. Pointer
 * events only record the touch and whether the wheel is held; the turning itself happens once a
 * frame in AfterFrame, which follows the finger or swings back, rotates the image and then
 * refreshes input.
 */
#include "vehicle_control/input/mobile/steering_wheel_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace driftline {
namespace {

using Wheel = VKTA_UI_SteeringWheelController;

constexpr float hundred = 100.0f;

}  // namespace

// At 100 of 270 degrees the ratio is 0.37037, which becomes 37.037, then 37, then 0.37.
float Wheel::GetSteeringWheelInput() const {
    // nearbyint takes an exact half to the even neighbour.
    return std::nearbyint(steeringWheelAngle / steeringWheelMaximumsteerAngle * hundred) / hundred;
}

void Wheel::OnCreate() {
    steeringWheelTexture = Get<Image>();
    if (steeringWheelTexture && !steeringWheelRect) {
        steeringWheelRect = steeringWheelTexture->Rectangle();
        steeringWheelCanvasGroup = Get<CanvasGroup>();
        ListenToPointer();
    }
}

void Wheel::ListenToPointer() {
    eventTrigger = Object().GetOrAdd<PointerDispatcher>();
    eventTrigger->onPointerDown.Subscribe(*this, &Wheel::Grab);
    eventTrigger->onDrag.Subscribe(
        *this, [this](const PointerEventData& eventData) { steeringWheelTouchPos = eventData.position; });
    // A tap that never moves has no end of drag, and would hold the wheel for good.
    for (PointerDispatcher::PointerEvent* release : {&eventTrigger->onEndDrag, &eventTrigger->onPointerUp}) {
        release->Subscribe(*this, [this] { steeringWheelPressed = false; });
    }
}

void Wheel::Grab(const PointerEventData& eventData) {
    steeringWheelPressed = true;
    steeringWheelCenter = steeringWheelRect->ScreenCentre();
    steeringWheelTouchPos = eventData.position;
    // Starts the comparison at the finger's present angle, so that grabbing the wheel does not
    // turn it; only later movement does.
    steeringWheelTempAngle = FingerAngle();
}

// Leaves steeringWheelAngle alone, so a wheel that is let go half turned swings back from there.
void Wheel::LetGo() {
    steeringWheelPressed = false;
    input = 0.0f;
}

void Wheel::AfterFrame() {
    StepWheel();
    input = GetSteeringWheelInput();
}

void Wheel::StepWheel() {
    if (!steeringWheelCanvasGroup || !steeringWheelRect) {
        Object().SetActive(false);
        return;
    }
    if (steeringWheelPressed) {
        FollowFinger();
    } else {
        SwingBack();
    }
    steeringWheelRect->Object().SetRotation(Quat::Euler(0.0f, 0.0f, -steeringWheelAngle));
}

void Wheel::FollowFinger() {
    steeringWheelNewAngle = FingerAngle();
    if (Distance(steeringWheelTouchPos, steeringWheelCenter) > steeringWheelCenterDeadZoneRadius) {
        // FingerAngle has no sign, so the side supplies it. On the right, going from 30 to 40
        // degrees adds 10; on the left, going from 40 to 30 is also clockwise, and -1 * -10 adds
        // 10 as well.
        const float side = steeringWheelTouchPos.x > steeringWheelCenter.x ? 1.0f : -1.0f;
        steeringWheelAngle += side * (steeringWheelNewAngle - steeringWheelTempAngle);
    }
    steeringWheelAngle =
        Clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    // Updated inside the dead zone too, or the wheel would leap by the whole missed angle once the
    // finger left it.
    steeringWheelTempAngle = steeringWheelNewAngle;
}

void Wheel::SwingBack() {
    const float speed = std::abs(steeringWheelResetPosSpeed);
    const bool isNearlyStraight = std::abs(steeringWheelAngle) < speed;
    // At a speed of 20 the wheel returns by 2000 degrees a second, or 40 in a frame of 0.02 s, and
    // the last 20 degrees are dropped at once.
    steeringWheelAngle =
        isNearlyStraight ? 0.0f : MoveToward(steeringWheelAngle, 0.0f, Time::Delta() * hundred * speed);
}

float Wheel::FingerAngle() const {
    return Angle(Vec2{0.0f, 1.0f}, steeringWheelTouchPos - steeringWheelCenter);
}

}  // namespace driftline

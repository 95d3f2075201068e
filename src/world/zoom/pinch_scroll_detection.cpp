/*
 * Feeds the mouse wheel and a two-finger pinch into one clamped change of the main camera's field
 * of view. The press actions keep the count of fingers, and movement of the second finger compares
 * their distance with the last one.
 */
#include "world/zoom/pinch_scroll_detection.h"

#include "engine/render/camera.h"

namespace driftline {
namespace {

constexpr float narrowestView = 20.0f;
constexpr float widestView = 60.0f;

}  // namespace

void PinchScrollDetection::CameraZoom(float increment) {
    if (Camera* camera = Camera::Main()) {
        camera->fieldOfView = Clamp(camera->fieldOfView + increment, narrowestView, widestView);
    }
}

void PinchScrollDetection::OnCreate() {
    scroll.performed.Subscribe(*this, [this] { CameraZoom(scroll.Vector().y * speed); });
    for (InputAction* press : {&firstPress, &secondPress}) {
        press->performed.Subscribe(*this, [this] { ++touchCount; });
        press->cancelled.Subscribe(*this, &PinchScrollDetection::FingerLifted);
    }
    secondPosition.performed.Subscribe(*this, &PinchScrollDetection::SecondFingerMoved);
}

void PinchScrollDetection::OnEnable() {
    std::ranges::for_each(Actions(), &InputAction::Enable);
}

void PinchScrollDetection::OnDisable() {
    std::ranges::for_each(Actions(), &InputAction::Disable);
}

std::array<InputAction*, 5> PinchScrollDetection::Actions() {
    return {&scroll, &firstPress, &secondPress, &firstPosition, &secondPosition};
}

void PinchScrollDetection::FingerLifted() {
    --touchCount;
    // Otherwise the next pinch would be measured against this one's distance and the view would
    // jump.
    prevMagnitude = 0.0f;
}

void PinchScrollDetection::SecondFingerMoved() {
    const float distance = Distance(firstPosition.Vector(), secondPosition.Vector());
    if (touchCount < 2 || distance == 0.0f) {
        return;
    }
    // The first reading of a pinch only sets the distance. After that, going from 200 to 300
    // pixels at a speed of 0.01 narrows the view by 1 degree.
    CameraZoom(prevMagnitude > 0.0f ? speed * (prevMagnitude - distance) : 0.0f);
    prevMagnitude = distance;
}

}  // namespace driftline

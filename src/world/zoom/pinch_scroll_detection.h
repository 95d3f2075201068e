#pragma once

#include "engine/input/action.h"
#include "engine/scene/component.h"

namespace driftline {

/// Zooms the main camera, between 20 and 60 degrees, by pinching or with the mouse wheel.
class PinchScrollDetection : public Component {
public:
    float speed = 0.01f;         ///< Degrees for a pixel of pinch or a unit of scroll.
    float prevMagnitude = 0.0f;  ///< The fingers' last distance; 0 between pinches.
    int touchCount = 0;

    static void CameraZoom(float increment);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::array<InputAction*, 5> Actions();
    void FingerLifted();
    void SecondFingerMoved();

    InputAction scroll{ActionType::Value, "<Mouse>/scroll"};
    InputAction firstPress{ActionType::Button, "<Touchscreen>/touch0/press"};
    InputAction secondPress{ActionType::Button, "<Touchscreen>/touch1/press"};
    InputAction firstPosition{ActionType::Value, "<Touchscreen>/touch0/position"};
    InputAction secondPosition{ActionType::Value, "<Touchscreen>/touch1/position"};
};

}  // namespace driftline

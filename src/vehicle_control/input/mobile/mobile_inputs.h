#pragma once

#include "engine/scene/component.h"

namespace driftline {

class VKTA_UIController;
class VKTA_UI_Joystick;
class VKTA_UI_SteeringWheelController;

/// Shows the on-screen controls of the chosen controller type, and sums them up for the input manager. Any of
/// the widgets may be missing.
class VKTA_MobileInputs : public Component {
public:
    Ref<SceneObject> mobileCanvas;
    Ref<VKTA_UIController> throttle, brake, left, right, ebrake, nos;
    Ref<VKTA_UI_SteeringWheelController> steeringWheel;
    Ref<VKTA_UI_Joystick> joystick;

    float throttleInput = 0.0f;
    float steerInput = 0.0f;
    float brakeInput = 0.0f;
    float ebrakeInput = 0.0f;
    float nosInput = 0.0f;

    /// Null when the scene has none.
    static VKTA_MobileInputs* Instance();

private:
    void OnFrame() override;

    void ShowSteeringWidgets() const;
    void ReadPedals();
    float Steering() const;

    static inline Ref<VKTA_MobileInputs> instance;
};

}  // namespace driftline

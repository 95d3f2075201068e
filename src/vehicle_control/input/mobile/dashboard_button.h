#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

/// Gives one of the input manager's commands when it is tapped, and shows whether that feature is on.
class VKTA_UI_DashboardButton : public Component, public PressHandler {
public:
    /// Low, Med, High, SH, GearUp and GearDown do nothing.
    // clang-format off
    enum class ButtonType {
        StartEngine, StopEngine, ABS, ESP, TCS, Headlights, LeftIndicator, RightIndicator,
        Low, Med, High, SH, GearUp, GearDown,
        HazardLights, ChangeCamera, SteeringHelper, TractionHelper, AngularDragHelper, TurnHelper,
    };
    // clang-format on

    ButtonType buttonType = ButtonType::ChangeCamera;
    Ref<SceneObject> imageOn;

    void OnPointerClick(const PointerEventData& eventData) override;
    void CheckImage() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace driftline

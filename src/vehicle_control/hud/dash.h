#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Camera;

/// The rev counter that is drawn off screen for the HUD.
class VKTA_UI_Dash : public Component {
public:
    Ref<Camera> dashCamera;
    Ref<SceneObject> needle;
    float needleRotationMultiplier = 1.0f;  ///< Degrees clockwise for each rpm.
    float startingAngle = 0.0f;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace driftline

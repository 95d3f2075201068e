#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Animator;
class VKTA_CarController;
class VKTA_Visual_Dashboard;

/// Makes the driver's figure steer along with the car whose root it sits on.
class VKTA_CharacterController : public Component {
public:
    static constexpr std::string_view figureName = "karaktrer";
    /// The animator's parameter: 1 at full left lock, -1 at full right.
    static constexpr std::string_view turnParameter = "turnAngle";

    Ref<VKTA_CarController> carController;
    Ref<SceneObject> anim;
    Ref<Animator> animator;
    Ref<VKTA_Visual_Dashboard> interior;  ///< Not read.
    float steerInput = 0.0f;
    float animatorTurnAngle = 0.0f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace driftline

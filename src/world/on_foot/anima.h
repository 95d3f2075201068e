#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Animator;
class VKTA_CarController;
class VKTA_Visual_Dashboard;

/// Eases a driver's arms and the steering wheel after the car's steering. The wheel turns about its own y
/// axis, and the animator's "turnAngle" is 1 at full right lock.
class anima : public Component {
public:
    Ref<VKTA_CarController> controller;
    float steerInput = 0.0f;
    Ref<Animator> CharAnim;
    float animatorTurnAngle = 0.0f;
    Ref<VKTA_Visual_Dashboard> interior;

private:
    void OnFrame() override;
};

}  // namespace driftline

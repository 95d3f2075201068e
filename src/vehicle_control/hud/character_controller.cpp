#include "vehicle_control/hud/character_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "vehicle/car_controller.h"

namespace driftline {
namespace {

// Per second.
constexpr float steeringEase = 5.0f;
constexpr float poseEase = 20.0f;

}  // namespace

void VKTA_CharacterController::OnFirstFrame() {
    carController = Get<VKTA_CarController>();
    // Its own figure comes first, or every car in the scene would steer the same driver.
    SceneObject* own = Object().FindDescendant(figureName);
    anim = own != nullptr ? own : FindObject(figureName);
    animator = anim ? anim->Get<Animator>() : nullptr;
}

void VKTA_CharacterController::OnFrame() {
    if (!carController || !animator) {
        return;
    }
    steerInput = Lerp(steerInput, carController->steerInput_V, Time::Delta() * steeringEase);
    animatorTurnAngle = Lerp(animatorTurnAngle, -steerInput, Time::Delta() * poseEase);
    animator->SetFloat(turnParameter, animatorTurnAngle);
}

}  // namespace driftline

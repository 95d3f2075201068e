/*
 * The car's steering passes through two easings in a row, and the one result drives both the
 * animator and the wheel, which keeps the hands and the wheel together.
 */
#include "world/on_foot/anima.h"

#include "engine/animation/animator.h"
#include "vehicle/car_controller.h"
#include "vehicle_control/hud/visual_dashboard.h"

namespace driftline {
namespace {

// Per second.
constexpr float steerEasing = 5.0f;
constexpr float armEasing = 20.0f;

constexpr float wheelDegrees = 35.0f;

}  // namespace

void anima::OnFrame() {
    steerInput = Lerp(steerInput, controller->steerInput_V, Time::Delta() * steerEasing);
    animatorTurnAngle = Lerp(animatorTurnAngle, steerInput, Time::Delta() * armEasing);
    CharAnim->SetFloat("turnAngle", animatorTurnAngle);
    // A turn angle of 0.5 gives 17.5 degrees.
    interior->steeringWheel->SetLocalRotation(Quat::Yaw(animatorTurnAngle * wheelDegrees));
}

}  // namespace driftline

#include "vehicle_control/camera/cinematic_camera.h"

#include "vehicle/car_controller.h"
#include "vehicle_control/camera/followed_car.h"

namespace driftline {
namespace {

constexpr float lead = 10.0f;
constexpr float turnRate = 3.0f;  // Per second.

}  // namespace

SceneObject& VKTA_CinematicCamera::Pivot() {
    if (!pivot) {
        pivot = Object().AddChild("Pivot");
    }
    return *pivot;
}

// It takes its place before the first physics step, whose occlusion check would find it in the ground.
void VKTA_CinematicCamera::OnFirstFrame() {
    Pivot();
    RunAhead();
}

void VKTA_CinematicCamera::RunAhead() {
    const VKTA_CarController* car = FollowedCar();
    if (car == nullptr) {
        return;
    }
    const Quat facingCar = Quat::Euler(Object().EulerAngles().WithY(car->Object().EulerAngles().y + 180.0f));
    const Quat rotation = Slerp(Object().Rotation(), facingCar, Time::Delta() * turnRate);
    targetPosition = car->Object().Position() - rotation * Vec3::forward * lead;
    Object().SetWorldPose({targetPosition, rotation});
}

void VKTA_FOVForCinematicCamera::OnFrame() {
    if (cinematicCamera) {
        cinematicCamera->targetFOV = FOV;
    }
}

}  // namespace driftline

/*
 * Turns the needle by the player car's engine speed each frame and takes the roll out of the
 * dial's camera.
 */
#include "vehicle_control/hud/dash.h"

#include "engine/render/camera.h"
#include "vehicle/car_controller.h"
#include "vehicle/scene_manager.h"

namespace driftline {

void VKTA_UI_Dash::OnCreate() {
    dashCamera = GetInChildren<Camera>();
    startingAngle = needle->LocalEulerAngles().z;
}

void VKTA_UI_Dash::OnFrame() {
    const VKTA_CarController* car = VKTA_SceneManager::PlayerVehicle();
    if (!dashCamera || car == nullptr) {
        return;
    }
    // Measured from the starting angle, so nothing accumulates: 130 degrees with a multiplier of
    // 0.03 at 3000 rpm gives 40.
    const float angle = startingAngle - needleRotationMultiplier * car->engineRPM;
    needle->SetLocalRotation(Quat::Euler(needle->LocalEulerAngles().WithZ(angle)));

    SceneObject& camera = dashCamera->Object();
    camera.SetRotation(Quat::Euler(camera.EulerAngles().WithZ(0.0f)));
}

}  // namespace driftline

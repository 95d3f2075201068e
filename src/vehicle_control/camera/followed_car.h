#pragma once

#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"

namespace driftline {

/// The car that the scene's player camera follows; null without a camera or a car.
inline VKTA_CarController* FollowedCar() {
    const VKTA_Camera* rig = VKTA_SceneManager::Instance().activePlayerCamera;
    return rig != nullptr ? rig->cameraTarget.playerVehicle.Get() : nullptr;
}

}  // namespace driftline

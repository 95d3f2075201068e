/*
 * Finds a car's hood and wheel mounts and prepares a hood mount's own joint. The add-on registers
 * with its car when enabled, and looks a mount up at the first request, then reuses it. A hood
 * mount whose joint has no connected body ties it to the car at creation, or gives up joint and
 * body when it has no car.
 */
#include "vehicle_control/camera/exterior_cameras.h"

#include "engine/core/log.h"
#include "engine/physics/configurable_joint.h"
#include "vehicle/car_controller.h"
#include "vehicle/other_addons.h"

namespace driftline {

Routine CameraMount::RestartInterpolation() {
    const Ref<RigidBody> body = Get<RigidBody>();
    if (!body) {
        co_return;
    }
    co_await NextPhysicsStep{};
    // The wait between the two switches lets the body go through a physics step without
    // interpolation; switched back at once, it would not.
    body->interpolate = false;
    co_await NextPhysicsStep{};
    body->interpolate = true;
}

void VKTA_HoodCamera::SetAuthoringDefaults() {
    auto* joint = Get<ConfigurableJoint>();
    if (joint != nullptr && CarController() != nullptr) {
        joint->connectedBody = Car().Rigid();
        joint->connectedMassScale = 0.0f;
    }
}

void VKTA_HoodCamera::OnCreate() {
    auto* joint = Get<ConfigurableJoint>();
    if (joint == nullptr || joint->connectedBody) {
        return;
    }
    if (CarController() != nullptr) {
        joint->connectedBody = Car().Rigid();
        return;
    }
    Log::Error(
        "Hood camera of the {} has configurable joint with no connected body! "
        "Disabling rigid and joint of the camera.",
        Object().Root().Name());
    joint->Destroy();
    if (auto* body = Get<RigidBody>()) {
        body->Destroy();
    }
}

VKTA_HoodCamera* VKTA_Exterior_Cameras::HoodCamera() {
    return MountOn(CarController(), _hoodCamera);
}

VKTA_WheelCamera* VKTA_Exterior_Cameras::WheelCamera() {
    return MountOn(CarController(), _wheelCamera);
}

void VKTA_Exterior_Cameras::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    if (VKTA_OtherAddons* addons = Car().OtherAddonsManager()) {
        addons->_exteriorCameras = this;
    }
}

}  // namespace driftline

/*
 * Replaces the player's car in a fixed order: check the index, take the pose and free the camera,
 * remove the old car, then create the new one. The local and the networked way differ in their
 * list and in how the car is created. Locally the spawn call does the whole job, whereas a
 * networked car is registered as the player's afterwards.
 */
#include "vehicle_control/samples/demo.h"

#include "engine/net/client/network.h"
#include "engine/platform/process.h"
#include "engine/scene/scenes.h"
#include "online/vehicle/demo_vehicles_netplay.h"
#include "vehicle/car_controller.h"
#include "vehicle/facade.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/samples/demo_vehicles.h"

namespace driftline {

void VKTA_Demo::Spawn() const {
    const std::vector<Template>& vehicles = VKTA_DemoVehicles::Instance().vehicles;
    // Tested before anything is touched, so a bad index does not cost the player the present car.
    if (!HasIndex(vehicles, selectedVehicleIndex)) {
        return;
    }
    // Needs the old car still in place, as its pose is where the new one will stand.
    const Pose pose = PrepareSpawn();
    RemovePlayerVehicle();
    VKTA::SpawnVKT(vehicles[selectedVehicleIndex], pose.position, pose.rotation, true, true, true);
}

void VKTA_Demo::SpawnNetplay() const {
    const std::vector<Template>& vehicles = VKTA_DemoVehicles_Netplay::Instance().vehicles;
    if (!HasIndex(vehicles, selectedVehicleIndex)) {
        return;
    }
    const Pose pose = PrepareSpawn();
    RemovePlayerVehicle();
    // The network is given the template's name instead of the template itself. A null result
    // registers nothing.
    if (const SceneObject* car =
            Network::Spawn(vehicles[selectedVehicleIndex].Name(), pose.position, pose.rotation)) {
        VKTA::RegisterPlayerVehicle(*car->Get<VKTA_CarController>(), true, true);
    }
}

void VKTA_Demo::RestartScene() const {
    Scenes::Load(Scenes::ActiveIndex());
}

void VKTA_Demo::Quit() const {
    Process().Quit();
}

void VKTA_Demo::RemovePlayerVehicle() {
    if (const VKTA_CarController* old = VKTA_SceneManager::PlayerVehicle()) {
        // It lasts until the end of the frame, and must not collide with its successor meanwhile.
        old->Object().SetActive(false);
        Network::Destroy(old->Object());
    }
}

Pose VKTA_Demo::PrepareSpawn() {
    const VKTA_SceneManager& scene = VKTA_SceneManager::Instance();
    Pose pose = scene.activePlayerVehicle ? scene.activePlayerVehicle->Object().WorldPose() : Pose{};
    if (VKTA_Camera* camera = scene.activePlayerCamera) {
        // A position of exactly zero is taken to mean that there is no car, and the camera's place
        // is used instead.
        if (pose.position == Vec3::zero) {
            pose = camera->Object().WorldPose();
        }
        // The reset takes the rig off a mount on the old car before that goes.
        camera->ChangeCamera(VKTA_Camera::CameraMode::TPS);
        camera->ResetCamera();
    }
    // Keeping only y and w drops pitch and roll, but shortens the quaternion. A yaw of 90 with a
    // pitch of 60 degrees leaves 0.612 for both; normalized they are 0.707, a plain yaw of 90.
    return {pose.position, Quat{0.0f, pose.rotation.y, 0.0f, pose.rotation.w}.Normalized()};
}

}  // namespace driftline

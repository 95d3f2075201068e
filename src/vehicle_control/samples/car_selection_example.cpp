/*
 * Spawns the demo cars once, all on one spot and inactive, and from then on only switches which of
 * them is active. Selecting hands the shown car to the player, stores its index and ends the
 * circling camera; deselecting undoes the handover and starts the circling again. Both leave the
 * list as it is, so selectedIndex keeps its meaning throughout.
 */
#include "vehicle_control/samples/car_selection_example.h"

#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "vehicle/car_controller.h"
#include "vehicle/facade.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/camera/camera_car_selection.h"
#include "vehicle_control/samples/demo_vehicles.h"

namespace driftline {

void VKTA_CarSelectionExample::OnFirstFrame() {
    if (!VKTCamera) {
        VKTCamera = VKTA_SceneManager::Instance().activePlayerCamera;
    }
    ParkVehicles();
    SpawnVehicle();
    CircleCamera(true);
}

void VKTA_CarSelectionExample::ParkVehicles() {
    const Pose spot = spawnPosition->WorldPose();
    for (const Template& vehicle : VKTA_DemoVehicles::Instance().vehicles) {
        // A template that yields no car is skipped, so selectedIndex counts the parked cars and
        // not the templates.
        if (VKTA_CarController* car =
                VKTA::SpawnVKT(vehicle, spot.position, spot.rotation, false, false, false)) {
            // The cars share one spot, so they must not be active together.
            car->Object().SetActive(false);
            spawnedVehicles.emplace_back(car);
        }
    }
}

void VKTA_CarSelectionExample::Step(int places) {
    if (const int count = Count(spawnedVehicles); count > 0) {
        // Adding count keeps the remainder from going negative: with 3 cars, a step back from 0
        // gives (0 - 1 + 3) % 3 = 2. An empty list never gets here, which rules out a division by
        // zero.
        selectedIndex = (selectedIndex + places + count) % count;
        SpawnVehicle();
    }
}

void VKTA_CarSelectionExample::SpawnVehicle() const {
    const VKTA_CarController* selected = Selected();
    if (selected == nullptr) {
        return;
    }
    for (const Ref<VKTA_CarController>& car : spawnedVehicles) {
        car->Object().SetActive(false);
    }
    selected->Object().SetActive(true);
}

void VKTA_CarSelectionExample::SelectVehicle() const {
    VKTA_CarController* car = Selected();
    if (car == nullptr) {
        return;
    }
    VKTA::RegisterPlayerVehicle(*car, true, true);
    Store().SetInt("SelectedVKTVehicle", selectedIndex);
    CircleCamera(false);
    // Without a next scene the car is driven in this one.
    if (!nextScene.empty()) {
        OpenScene();
    }
}

void VKTA_CarSelectionExample::DeSelectVehicle() const {
    VKTA_CarController* car = Selected();
    if (car == nullptr) {
        return;
    }
    // The car leaves the player's hands before it is moved; its engine and controls are then
    // switched off, so that it stands idle on its spot for the next choice.
    VKTA::DeRegisterPlayerVehicle();
    VKTA::Transport(car, spawnPosition->Position(), spawnPosition->Rotation());
    car->KillEngine();
    car->SetCanControl(false);
    car->Rigid().ResetInertiaTensor();
    CircleCamera(true);
}

void VKTA_CarSelectionExample::OpenScene() const {
    Scenes::Load(nextScene);
}

void VKTA_CarSelectionExample::CircleCamera(bool on) const {
    auto* circling = VKTCamera ? VKTCamera->Get<VKTA_CameraCarSelection>() : nullptr;
    if (circling == nullptr) {
        return;
    }
    circling->SetEnabled(on);
    // Whatever view the last drive ended in, the lens must sit on the rig again.
    VKTCamera->ChangeCamera(VKTA_Camera::CameraMode::TPS);
    VKTCamera->ResetCamera();
}

// Callers must test for null, since selectedIndex is public and the list may be empty.
VKTA_CarController* VKTA_CarSelectionExample::Selected() const {
    return HasIndex(spawnedVehicles, selectedIndex) ? spawnedVehicles[selectedIndex].Get() : nullptr;
}

}  // namespace driftline

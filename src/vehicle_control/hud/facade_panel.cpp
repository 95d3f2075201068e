/*
 * Passes the panel's calls on to the vehicle facade, acting on the car it spawned last.
 */
#include "vehicle_control/hud/facade_panel.h"

#include "engine/render/camera.h"
#include "vehicle/car_controller.h"
#include "vehicle/facade.h"

namespace driftline {

void VKTA_UI_APITest::SpawnVKT() {
    if (const Camera* camera = Camera::Main()) {
        const Pose pose = camera->Object().WorldPose();
        // Another spawn replaces this reference, so the other methods then act on the newer car.
        // Without a main camera the old reference stays.
        spawnedVehicle = VKTA::SpawnVKT(spawnableVehicle, pose.position, pose.rotation, false, false, false);
    }
}

void VKTA_UI_APITest::Register(bool state) const {
    if (!spawnedVehicle) {
        return;
    }
    if (state) {
        VKTA::RegisterPlayerVehicle(*spawnedVehicle);
    } else {
        // Takes no car, so this call is not tied to the spawned one.
        VKTA::DeRegisterPlayerVehicle();
    }
}

void VKTA_UI_APITest::SetCanControl(bool state) const {
    if (spawnedVehicle) {
        VKTA::SetControl(*spawnedVehicle, state);
    }
}

void VKTA_UI_APITest::SetEngine(bool state) const {
    if (spawnedVehicle) {
        VKTA::SetEngine(*spawnedVehicle, state);
    }
}

}  // namespace driftline

/*
 * Gives the rest of the game static calls that pass each request on to the part that handles it:
 * the scene manager, the skid mark manager, the settings, or a component of the car itself. It
 * keeps no state of its own. Where a car lacks the gearbox, recorder or damage part that a request
 * needs, the request is dropped silently.
 */
#include "vehicle/facade.h"

#include "engine/core/log.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damage.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/effects/skidmarks_manager.h"
#include "vehicle/other_addons.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/drivers/recorder.h"

namespace driftline {
namespace {

std::string_view NameOf(VKTA_Settings::MobileController controller) {
    using enum VKTA_Settings::MobileController;
    switch (controller) {
        case TouchScreen: return "TouchScreen";
        case Gyro: return "Gyro";
        case SteeringWheel: return "SteeringWheel";
        case Joystick: return "Joystick";
    }
    // Reached only by a value that matches none of the enumerators, such as one cast from an
    // integer.
    return "Unknown";
}

// Null both for a car without the addons manager and for a manager without a recorder, so the
// callers below need a single check.
VKTA_Recorder* RecorderOf(const VKTA_CarController& vehicle) {
    const VKTA_OtherAddons* addons = vehicle.OtherAddonsManager();
    return addons != nullptr ? addons->Recorder() : nullptr;
}

}  // namespace

VKTA_CarController* VKTA::SpawnVKT(const Template& vehiclePrefab, Vec3 position, Quat rotation,
                                   bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning) {
    SceneObject* copy = vehiclePrefab.Spawn(position, rotation);
    VKTA_CarController* car = copy != nullptr ? copy->Get<VKTA_CarController>() : nullptr;
    // Covers a failed spawn as well as a spawned object that carries no car controller.
    if (car == nullptr) {
        return nullptr;
    }
    copy->SetActive(true);
    car->SetCanControl(isControllable);
    if (registerAsPlayerVehicle) {
        // The overload without flags is enough, since control has been set above and the engine is
        // set below, after registration, so that the caller's choice of engine state is applied
        // last.
        RegisterPlayerVehicle(*car);
    }
    car->SetEngine(isEngineRunning);
    return car;
}

void VKTA::RegisterPlayerVehicle(VKTA_CarController& vehicle) {
    VKTA_SceneManager::Instance().RegisterPlayer(vehicle);
}

void VKTA::RegisterPlayerVehicle(VKTA_CarController& vehicle, bool isControllable) {
    VKTA_SceneManager::Instance().RegisterPlayer(vehicle, isControllable);
}

// The flags are passed on only by the overloads that take them; a shorter overload leaves them to
// the scene manager.
void VKTA::RegisterPlayerVehicle(VKTA_CarController& vehicle, bool isControllable, bool engineState) {
    VKTA_SceneManager::Instance().RegisterPlayer(vehicle, isControllable, engineState);
}

void VKTA::DeRegisterPlayerVehicle() {
    VKTA_SceneManager::Instance().DeRegisterPlayer();
}

void VKTA::SetControl(VKTA_CarController& vehicle, bool isControllable) {
    vehicle.SetCanControl(isControllable);
}

void VKTA::SetEngine(VKTA_CarController& vehicle, bool engineState) {
    vehicle.SetEngine(engineState);
}

void VKTA::SetAutomaticGear(VKTA_CarController& vehicle, bool state) {
    if (VKTA_Gearbox* gearbox = vehicle.Gearbox()) {
        gearbox->automaticTransmission = state;
    }
}

void VKTA::SetBehavior(int behaviorIndex) {
    // The change is logged only when the scene manager reports that it took place.
    if (VKTA_SceneManager::SetBehavior(behaviorIndex)) {
        Log::Info("Behavior has been changed to {}", behaviorIndex);
    }
}

void VKTA::SetMobileController(VKTA_Settings::MobileController mobileController) {
    // This writes to the shared settings, so it is not tied to one car.
    VKTA_Settings::Instance().mobileController = mobileController;
    Log::Info("Mobile Controller has been changed to {}", NameOf(mobileController));
}

void VKTA::ChangeCamera() {
    VKTA_SceneManager::Instance().ChangeCamera();
}

void VKTA::Transport(Vec3 position, Quat rotation) {
    VKTA_SceneManager::Instance().Transport(position, rotation);
}

// The vehicle goes on to the scene manager unchecked, null included; the overload above names no
// vehicle and leaves that choice to the manager.
void VKTA::Transport(VKTA_CarController* vehicle, Vec3 position, Quat rotation) {
    VKTA_SceneManager::Transport(vehicle, position, rotation);
}

void VKTA::CleanSkidmarks() {
    VKTA_SkidmarksManager::Instance().CleanSkidmarks();
}

void VKTA::CleanSkidmarks(int index) {
    // An index outside the ground table does nothing, because the manager finds no marks for it.
    VKTA_SkidmarksManager::Instance().CleanSkidmarks(index);
}

void VKTA::StartStopRecord(VKTA_CarController& vehicle) {
    if (VKTA_Recorder* recorder = RecorderOf(vehicle)) {
        recorder->Record();
    }
}

void VKTA::StartStopReplay(VKTA_CarController& vehicle) {
    if (VKTA_Recorder* recorder = RecorderOf(vehicle)) {
        recorder->Play();
    }
}

void VKTA::StartStopReplay(VKTA_CarController& vehicle, const RecordedClip& recordedClip) {
    if (VKTA_Recorder* recorder = RecorderOf(vehicle)) {
        recorder->Play(recordedClip);
    }
}

void VKTA::StopRecordReplay(VKTA_CarController& vehicle) {
    if (VKTA_Recorder* recorder = RecorderOf(vehicle)) {
        recorder->Stop();
    }
}

void VKTA::Repair(VKTA_CarController& carController) {
    if (VKTA_Damage* damage = carController.Damage()) {
        // Only raises a flag on the damage component; the repair itself is not done within this
        // call.
        damage->repairNow = true;
    }
}

void VKTA::Repair() {
    // Without an active player vehicle there is nothing to repair, and the call ends here.
    if (VKTA_CarController* car = VKTA_SceneManager::Instance().activePlayerVehicle) {
        Repair(*car);
    }
}

}  // namespace driftline

/*
 * Refreshes the driving HUD once per frame from the active player vehicle. `AfterFrame` fetches
 * that car first, then the panels, icons, readings and addon widgets all draw from the same
 * reference. The panels are handled even without a car, since they have to disappear then;
 * everything else needs one. Events announce the HUD when it is enabled and again when it is
 * disabled.
 */
#include "vehicle_control/hud/ui_manager.h"

#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/showing.h"
#include "vehicle/car_controller.h"
#include "vehicle/effects/lights.h"
#include "vehicle/events.h"
#include "vehicle/nos.h"
#include "vehicle/other_addons.h"
#include "vehicle/scene_manager.h"
#include "vehicle/settings.h"
#include "vehicle/stability.h"
#include "vehicle_control/drivers/recorder.h"

namespace driftline {
namespace {

constexpr Vec3 farBelowTheWorld{0.0f, -1000.0f, 0.0f};

void Light(Image* icon, bool on) {
    if (icon != nullptr) {
        icon->color = on ? VKTA_UIManager::litIcon : VKTA_UIManager::darkIcon;
    }
}

// Reverse is tested first, so a shift in reverse still reads "R". Forward gears count from zero:
// `currentGear` 0 reads "1", and any gear reads "N" during a shift.
std::string GearOf(const VKTA_CarController& car) {
    if (car.direction != 1) {
        return "R";
    }
    return car.shiftingNow ? "N" : std::to_string(car.currentGear + 1);
}

}  // namespace

void VKTA_UIManager::Needle::Operate(float _input) {
    Vec3 angles = needle->LocalEulerAngles();
    // Indexed by `TurnAxis`, so the order must match that enum. The other two angles are written
    // back as they were read.
    float* const byAxis[] = {&angles.x, &angles.y, &angles.z};
    float& angle = *byAxis[static_cast<int>(turnAxis)];
    // The first call stores the resting angle and later calls turn from it: at rest 30, a
    // multiplier of 0.1 and an input of 200 give 50 degrees.
    if (defRotation == notReadYet) {
        defRotation = angle;
    }
    input = _input;
    currentRotation = defRotation + multiplierRotation * input;
    angle = currentRotation;
    needle->SetLocalRotation(Quat::Euler(angles));
}

void VKTA_UIManager::OnCreate() {
    // Both receivers must be linked, because one is switched on exactly when the other is switched
    // off.
    if (oldEventReceiver && newEventReceiver) {
        const bool usesActions = VKTA_Settings::Instance().useNewInputSystem;
        newEventReceiver->SetActive(usesActions);
        oldEventReceiver->SetActive(!usesActions);
    }
}

void VKTA_UIManager::OnEnable() {
    VKTA_Events::Event_OnVKTAUISpawned(*this);
}

void VKTA_UIManager::OnFirstFrame() {
    // The dial is spawned only if there is an image to show it and none has been linked already.
    if (dashRender && !dashCam) {
        dashCam = VKTA_Settings::Instance().VKTADash.Spawn(farBelowTheWorld, Quat::identity);
    }
}

void VKTA_UIManager::AfterFrame() {
    const VKTA_SceneManager& scene = VKTA_SceneManager::Instance();
    // Fetched every frame, as the player can change cars or have none.
    carController = scene.activePlayerVehicle;
    if (scene.disableUIWhenNoPlayerVehicle) {
        ShowPanelsOnlyWithCar();
    }
    if (carController) {
        ShowStatusIcons();
        ShowReadings();
        ShowAddons();
    }
}

void VKTA_UIManager::OnDisable() {
    VKTA_Events::Event_OnVKTAUIDestroyed(*this);
}

void VKTA_UIManager::ShowPanelsOnlyWithCar() const {
    const bool hasCar = carController.Get() != nullptr;
    // With the mobile controller disabled, the touch controls are left as they are instead of
    // being shown along with the car.
    if (VKTA_Settings::Instance().mobileControllerEnabled) {
        ShowIfLinked(mobileControllers, hasCar);
    }
    ShowIfLinked(dashboard, hasCar);
}

void VKTA_UIManager::ShowStatusIcons() const {
    if (const VKTA_Stability* stability = carController->Stability()) {
        Light(ESP, stability->ESPEngaged);
        Light(ABS, stability->ABSEngaged);
    }
    if (const VKTA_Lights* lights = carController->Lights()) {
        Light(headlights, lights->lowBeamHeadlights);
        Light(left, lights->indicatorsLeft);
        Light(right, lights->indicatorsRight);
        Light(hazard, lights->indicatorsAll);
    }
}

void VKTA_UIManager::ShowReadings() const {
    // The sign is dropped, so -42.3 reads "42".
    ShowText(speedText, FormatFixed(std::abs(carController->physicalSpeed), 0));
    ShowText(RPMText, FormatFixed(carController->engineRPM, 0));
    ShowText(gearText, GearOf(*carController));
}

void VKTA_UIManager::ShowAddons() const {
    const VKTA_OtherAddons* addons = carController->OtherAddonsManager();
    if (NOS) {
        const VKTA_Nos* bottle = addons != nullptr ? addons->Nos() : nullptr;
        // A car without a bottle shows an empty gauge, not the level of the car before it.
        NOS->SetFillAmount(bottle != nullptr ? bottle->amount : 0.0f);
    }
    if (const VKTA_Recorder* recorder = addons != nullptr ? addons->Recorder() : nullptr) {
        // The mode has a single value, so at most one of the two signs shows, and neither in
        // Neutral.
        ShowIfLinked(recording, recorder->mode == VKTA_Recorder::Mode::Record);
        ShowIfLinked(replaying, recorder->mode == VKTA_Recorder::Mode::Play);
    }
}

}  // namespace driftline

/*
 * Connects the customizer panel's controls with the player's car. In one direction the slider,
 * picker and button handlers pass a value on to VKTA_Customization; in the other, CheckUIs reads
 * the car and shows its values in the controls. Loading and resetting change the car without the
 * controls, so both end with CheckUIs. While the component is enabled it also listens for spawned
 * cars and can load their saved settings a frame later.
 */
#include "vehicle_control/customization/customizer_example.h"

#include <fmt/core.h>

#include "career/main_menu_manager.h"
#include "career/player_manager.h"
#include "engine/core/number_format.h"
#include "engine/ui/input_field.h"
#include "engine/ui/showing.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/events.h"
#include "vehicle/input.h"
#include "vehicle/nos.h"
#include "vehicle/other_addons.h"
#include "vehicle/scene_manager.h"
#include "vehicle/stability.h"
#include "vehicle_control/customization/changable_wheels.h"
#include "vehicle_control/customization/color_picker_by_sliders.h"
#include "vehicle_control/customization/customization.h"
#include "vehicle_control/customization/stance.h"
#include "vehicle_control/samples/demo_vehicles.h"

namespace driftline {
namespace {

VKTA_CarController* PlayerCar() {
    return VKTA_SceneManager::PlayerVehicle();
}

// Keeps the spring between 10000 and 100000, whatever range the slider has: 5000 becomes 10000.
// These limits lie inside the range that LoadStats accepts, so a figure set here isn't rejected on
// loading.
float SpringOf(const Slider* slider) {
    return Clamp(slider->Value(), 10000.0f, 100000.0f);
}

float DamperOf(const Slider* slider) {
    return Clamp(slider->Value(), 1000.0f, 10000.0f);
}

// Sets the text without a notification, so that showing the car's value doesn't count as an edit
// by the player.
void ShowNumber(InputField* field, float value) {
    if (field != nullptr) {
        field->SetTextWithoutNotify(fmt::format("{}", value));
    }
}

// Finds the car's template by name: a car called Coupe(Clone) matches the sample Coupe. A renamed
// car, or one that isn't among the samples, gives null, which ResetStats treats as having no
// default car.
const VKTA_CarController* SampleSpecimenOf(const VKTA_CarController& car) {
    for (const Template& sample : VKTA_DemoVehicles::Instance().vehicles) {
        if (car.Object().Name() == sample.Name() + "(Clone)") {
            return sample.Read().Get<VKTA_CarController>();
        }
    }
    return nullptr;
}

}  // namespace

void VKTA_CustomizerExample::CheckUIs() {
    if (const VKTA_CarController* car = PlayerCar()) {
        ShowStance(*car);
        ShowAids(*car);
        ShowDrivetrain(*car);
    }
}

void VKTA_CustomizerExample::OpenMenu(SceneObject* activeMenu) const {
    const bool wasOpen = activeMenu->IsActiveSelf();
    if (!wasOpen) {
        // The menus have to close before this one opens, because CloseAllMenus would hide it again
        // if it is one of the four.
        CloseAllMenus();
    }
    activeMenu->SetActive(!wasOpen);
}

void VKTA_CustomizerExample::CloseAllMenus() const {
    for (SceneObject* menu : {wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu}) {
        ShowIfLinked(menu, false);
    }
}

void VKTA_CustomizerExample::SetCustomizationMode(bool state) {
    // Returns quietly when there is no car, whereas VKTA_Customization would log an error.
    if (PlayerCar() == nullptr) {
        return;
    }
    VKTA_Customization::SetCustomizationMode(PlayerCar(), state);
    if (state) {
        CheckUIs();
    }
}

void VKTA_CustomizerExample::SetFrontCambersBySlider(const Slider* slider) const {
    VKTA_Customization::SetFrontCambers(PlayerCar(), slider->Value());
}

void VKTA_CustomizerExample::SetRearCambersBySlider(const Slider* slider) const {
    VKTA_Customization::SetRearCambers(PlayerCar(), slider->Value());
}

// CheckUIs doesn't show the target position in a control, because a Stance doesn't hold it.
void VKTA_CustomizerExample::SetFrontSuspensionTargetsBySlider(const Slider* slider) const {
    VKTA_Customization::SetFrontSuspensionsTargetPos(PlayerCar(), slider->Value());
}

void VKTA_CustomizerExample::SetRearSuspensionTargetsBySlider(const Slider* slider) const {
    VKTA_Customization::SetRearSuspensionsTargetPos(PlayerCar(), slider->Value());
}

void VKTA_CustomizerExample::SetAllSuspensionTargetsByButton(float strength) const {
    VKTA_Customization::SetAllSuspensionsTargetPos(PlayerCar(), strength);
}

void VKTA_CustomizerExample::SetFrontSuspensionDistancesBySlider(const Slider* slider) const {
    VKTA_Customization::SetFrontSuspensionsDistances(PlayerCar(), slider->Value());
}

void VKTA_CustomizerExample::SetRearSuspensionDistancesBySlider(const Slider* slider) const {
    VKTA_Customization::SetRearSuspensionsDistances(PlayerCar(), slider->Value());
}

void VKTA_CustomizerExample::SetFrontSuspensionsSpringForceBySlider(const Slider* slider) const {
    VKTA_Customization::SetFrontSuspensionsSpringForce(PlayerCar(), SpringOf(slider));
}

void VKTA_CustomizerExample::SetRearSuspensionsSpringForceBySlider(const Slider* slider) const {
    VKTA_Customization::SetRearSuspensionsSpringForce(PlayerCar(), SpringOf(slider));
}

void VKTA_CustomizerExample::SetFrontSuspensionsSpringDamperBySlider(const Slider* slider) const {
    VKTA_Customization::SetFrontSuspensionsSpringDamper(PlayerCar(), DamperOf(slider));
}

void VKTA_CustomizerExample::SetRearSuspensionsSpringDamperBySlider(const Slider* slider) const {
    VKTA_Customization::SetRearSuspensionsSpringDamper(PlayerCar(), DamperOf(slider));
}

void VKTA_CustomizerExample::SetSmokeColorByColorPicker(const VKTA_ColorPickerBySliders* color) const {
    VKTA_Customization::SetSmokeColor(PlayerCar(), 0, color->color);
}

void VKTA_CustomizerExample::SetHeadlightColorByColorPicker(const VKTA_ColorPickerBySliders* color) const {
    VKTA_Customization::SetHeadlightsColor(PlayerCar(), color->color);
}

void VKTA_CustomizerExample::RepairCar() const {
    VKTA_Customization::Repair(PlayerCar());
}

void VKTA_CustomizerExample::SaveStats() const {
    VKTA_Customization::SaveStats(PlayerCar());
}

void VKTA_CustomizerExample::ChangeWheelsBySlider(const Slider* slider) const {
    const auto& wheels = VKTA_ChangableWheels::Instance().wheels;
    // The cast drops the fraction, so a slider at 2.9 picks wheel 2. The index must be tested
    // before the list is read with it.
    if (const int index = static_cast<int>(slider->Value()); HasIndex(wheels, index)) {
        VKTA_Customization::ChangeWheels(PlayerCar(), wheels[index].wheel, true);
    }
}

void VKTA_CustomizerExample::LoadStats() {
    VKTA_Customization::LoadStats(PlayerCar());
    CheckUIs();
}

void VKTA_CustomizerExample::ResetStats() {
    const ZK_MainMenuManager* menu = ZK_MainMenuManager::Instance();
    // With a car in the main menu, the stock figures come from the template of the selected entry
    // in the player's car list, which is read without being spawned.
    if (menu != nullptr && menu->currentCar) {
        const Template& stock = ZK_PlayerCars::Instance().playerCars.at(menu->selectedPlayerCarIndex).car;
        VKTA_Customization::ResetStats(menu->currentCar->CarController(),
                                       stock.Read().Get<VKTA_CarController>());
    } else if (VKTA_Customization::CheckVehicle(PlayerCar())) {
        // The condition above must come first, since SampleSpecimenOf needs a car to refer to. If
        // no sample matches, ResetStats removes the saved mark and leaves the stance and colours
        // alone.
        VKTA_Customization::ResetStats(PlayerCar(), SampleSpecimenOf(*PlayerCar()));
    }
    CheckUIs();
}

// Text that can't be parsed gives the default instead of an error.
float VKTA_CustomizerExample::StringToFloat(std::string_view stringValue, float defaultValue) {
    return ParseFloat(stringValue).value_or(defaultValue);
}

void VKTA_CustomizerExample::OnEnable() {
    VKTA_Events::OnVKTASpawned.Subscribe(*this, [this] {
        // The flag is read at each spawn, so switching it takes effect without subscribing again.
        if (autoLoadWhenVehicleSpawns) {
            StartRoutine(LoadOnceCarIsReady());
        }
    });
}

// The handler holds a pointer to this component, so it must not stay subscribed after the
// component is gone.
void VKTA_CustomizerExample::OnDisable() {
    VKTA_Events::OnVKTASpawned.Unsubscribe(*this);
}

// A car announces itself before it has collected its lamps and made its smoke.
Routine VKTA_CustomizerExample::LoadOnceCarIsReady() {
    co_await NextFrame{};
    // Looked up after the wait, because the car may be gone by then and LoadStats would log an
    // error.
    if (PlayerCar() != nullptr) {
        LoadStats();
    }
}

void VKTA_CustomizerExample::ShowStance(const VKTA_CarController& car) const {
    const std::optional<Stance> stance = StanceOf(car);
    // With one axle missing there is no stance at all, so even the other axle's figures aren't
    // shown.
    if (!stance) {
        return;
    }
    ShowValue(frontCamber, stance->front.camber);
    ShowValue(rearCamber, stance->rear.camber);
    ShowValue(frontSuspensionDistances, stance->front.distance);
    ShowValue(rearSuspensionDistances, stance->rear.distance);
    ShowValue(frontSuspensionDampers, stance->front.damper);
    ShowValue(rearSuspensionDampers, stance->rear.damper);
    ShowValue(frontSuspensionSprings, stance->front.spring);
    ShowValue(rearSuspensionSprings, stance->rear.spring);
    // The front axle needs no check here, as StanceOf gives a stance only when both axles exist.
    ShowNumber(maxBrake, car.FrontAxle()->maxBrakeTorque);
}

// Each part is optional; the controls of one that the car lacks keep their last values.
void VKTA_CustomizerExample::ShowAids(const VKTA_CarController& car) const {
    if (const VKTA_Stability* aids = car.Stability()) {
        ShowValue(TCS, aids->TCS);
        ShowValue(ABS, aids->ABS);
        ShowValue(ESP, aids->ESP);
        ShowValue(SH, aids->steeringHelper);
    }
    if (const VKTA_Input* input = car.Inputs()) {
        ShowValue(counterSteering, input->counterSteering);
        ShowValue(limitSteering, input->steeringLimiter);
    }
}

void VKTA_CustomizerExample::ShowDrivetrain(const VKTA_CarController& car) const {
    if (const VKTA_Engine* engine = car.Engine()) {
        ShowValue(revLimiter, engine->engineRevLimiter);
        ShowNumber(maxTorque, engine->maximumTorqueAsNM);
    }
    if (const VKTA_Clutch* clutch = car.Clutch()) {
        ShowValue(clutchThreshold, clutch->clutchInertia);
    }
    if (const VKTA_Gearbox* gearbox = car.Gearbox()) {
        ShowValue(transmission, gearbox->automaticTransmission);
        ShowValue(gearShiftingThreshold, gearbox->shiftThreshold);
    }
    // Either the add-ons part or the NOS within it may be missing, which leaves the toggle as it
    // was. The toggle shows whether the NOS is enabled, not merely fitted.
    if (const VKTA_OtherAddons* addons = car.OtherAddonsManager();
        addons != nullptr && addons->Nos() != nullptr) {
        ShowValue(NOS, addons->Nos()->IsEnabled());
    }
}

}  // namespace driftline

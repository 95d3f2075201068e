/*
 * Fills the options panel from the saved values when it is enabled, and writes the player's
 * changes back to the settings store. The setters store first and raise OnOptionsChanged last, so
 * a listener that reads the store finds the new value. Controller type and quality level also take
 * effect here at once.
 */
#include "career/options_manager.h"

#include "career/saved_progress.h"
#include "engine/platform/process.h"
#include "engine/platform/quality.h"
#include "engine/store/settings_store.h"
#include "engine/ui/showing.h"
#include "vehicle/facade.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {
namespace {

using MobileController = VKTA_Settings::MobileController;

/// In the order of the values that they choose.
constexpr std::string_view controllerNames[] = {"Touchscreen", "Accelerometer", "SteeringWheel", "Joystick"};
constexpr std::string_view qualityNames[] = {"Low", "Medium", "High"};

/// The index of the toggle's name among these, or -1.
int ChoiceOf(const Toggle& toggle, std::span<const std::string_view> names) {
    // The position in the list is the value that gets stored: "Medium" among the quality names
    // gives 1. An unknown name gives -1, which the callers skip, so renaming a toggle's object
    // disconnects it from its choice.
    const auto match = std::ranges::find(names, toggle.Object().Name());
    return match != names.end() ? static_cast<int>(match - names.begin()) : -1;
}

}  // namespace

void ZK_OptionsManager::OnEnable() {
    // The three controller toggles are filled in only as a set, and only where mobile controls are
    // enabled.
    if (touch && steerinwheel && joystick && VKTA_Settings::Instance().mobileControllerEnabled) {
        ShowControllerType(saved::ControllerType());
    }
    ShowValue(low, Quality().Level() == 0);
    ShowValue(med, Quality().Level() == 1);
    ShowValue(high, Quality().Level() == 2);
    ShowRenderingSwitches();
    ShowValue(drawDistance, static_cast<float>(saved::DrawDistance()));
    ShowValue(masterVolume, saved::MasterVolume());
    ShowValue(musicVolume, saved::MusicVolume());
}

void ZK_OptionsManager::ShowControllerType(int type) const {
    const auto controller = static_cast<MobileController>(type);
    // The steering wheel has no toggle on this panel, so choosing it leaves the three as they
    // were. The toggle named steerinwheel shows Gyro.
    if (controller != MobileController::SteeringWheel) {
        ShowValue(touch, controller == MobileController::TouchScreen);
        ShowValue(steerinwheel, controller == MobileController::Gyro);
        ShowValue(joystick, controller == MobileController::Joystick);
    }
}

// A switch that the level leaves nothing to switch shows off and cannot be changed; the choice is kept for a
// level that offers it.
void ZK_OptionsManager::ShowRenderingSwitches() const {
    const auto show = [](Toggle* toggle, bool chosen, bool offered) {
        if (toggle != nullptr) {
            // Set without notifying, so that showing a switch as off here is not taken for a
            // choice by the player.
            toggle->SetOnWithoutNotify(chosen && offered);
            toggle->interactable = offered;
        }
    };
    const int level = Quality().Level();
    show(shadows, saved::Shadows(), QualitySettings::OffersShadows(level));
    show(antiAliasing, saved::AntiAliasing(), QualitySettings::OffersAntiAliasing(level));
}

void ZK_OptionsManager::SetControllerType(Toggle& toggle) {
    // Returns before OnUpdate, so switching a toggle off stores nothing and tells no listener.
    if (toggle.IsOn()) {
        ShowValue(&toggle, false);
        return;
    }
    if (const int type = ChoiceOf(toggle, controllerNames); type >= 0) {
        Store().SetInt(career_key::controllerType, type);
        VKTA::SetMobileController(static_cast<MobileController>(type));
        ShowControllerType(type);
    }
    OnUpdate();
}

void ZK_OptionsManager::SetQuality(Toggle& toggle) {
    if (toggle.IsOn()) {
        ShowValue(&toggle, false);
        return;
    }
    if (const int level = ChoiceOf(toggle, qualityNames); level >= 0) {
        Store().SetInt(career_key::qualityLevel, level);
        Quality().SetLevel(level);
        for (Toggle* choice : {low, med, high}) {
            ShowValue(choice, false);
        }
        // Which switches are offered depends on the level in force, so this must follow SetLevel.
        ShowRenderingSwitches();
    }
    OnUpdate();
}

void ZK_OptionsManager::SetMasterVolume(const Slider& slider) {
    Store().SetFloat(career_key::masterVolume, slider.Value());
    OnUpdate();
}

void ZK_OptionsManager::SetMusicVolume(const Slider& slider) {
    Store().SetFloat(career_key::musicVolume, slider.Value());
    OnUpdate();
}

void ZK_OptionsManager::SetDrawDistance(const Slider& slider) {
    // The fraction is dropped: a slider at 349.9 is stored as 349, and the panel shows 349 when
    // next enabled.
    Store().SetInt(career_key::drawDistance, static_cast<int>(slider.Value()));
    OnUpdate();
}

void ZK_OptionsManager::SetAntiAliasing(const Toggle& toggle) {
    StoreSwitch(career_key::antiAliasing, toggle);
}

void ZK_OptionsManager::SetShadows(const Toggle& toggle) {
    StoreSwitch(career_key::shadows, toggle);
}

// The common path of the on/off options, including the one-line setters in the header; a new
// switch needs only a key of its own.
void ZK_OptionsManager::StoreSwitch(std::string_view key, const Toggle& toggle) {
    VKTA_StoreCodec::SetBool(key, toggle.IsOn());
    OnUpdate();
}

void ZK_OptionsManager::QuitGame() {
    Process().Quit();
}

}  // namespace driftline

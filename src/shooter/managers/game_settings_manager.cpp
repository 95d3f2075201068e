/*
 * Settings live in plain fields between the store, the controls and the engine. Loading fills the
 * fields from the store, applies them to screen, quality and mixer, and then shows them in the
 * controls. A change in a control goes only into its field, apart from the volume, which is heard
 * at once. The display options take effect when ApplyDisplay runs, and last only if SaveSettings
 * stores them.
 */
#include "shooter/managers/game_settings_manager.h"

#include "engine/platform/quality.h"
#include "engine/platform/screen.h"
#include "engine/store/settings_store.h"

namespace driftline::fennic {
namespace {

// The dropdown's option is the index: 0 is 60 and 3 is 300. The index is also what gets stored, so
// reordering the rows changes the meaning of saved settings.
constexpr int frameRates[] = {60, 120, 230, 300};
constexpr ScreenSize resolutions[] = {{1920, 1080}, {1920, 720}, {854, 480}};
constexpr int bestQuality = 2;
constexpr std::string_view volumeKey = "masterVolume";

/// Far below what a sample of 24 bits can hold.
constexpr float silentDecibels = -200.0f;

struct StoredOption {
    std::string_view key;
    int GameSettingsManager::*field;
};

// Loading and saving both walk this table, so a new whole-number option needs one row to be kept.
constexpr StoredOption storedOptions[] = {
    {"res", &GameSettingsManager::res},
    {"fullScreen", &GameSettingsManager::fullScreen},
    {"maxFrameRate", &GameSettingsManager::maxFrameRate},
    {"vsync", &GameSettingsManager::vsync},
    {"graphicsQuality", &GameSettingsManager::graphicsQuality},
};

float Decibels(float volume) {
    // Half volume is 20 * log10(0.5), about -6 decibels, and full volume is 0. The logarithm of 0
    // is minus infinity, hence the fixed value for silence.
    return volume > 0.0f ? 20.0f * std::log10(volume) : silentDecibels;
}

}  // namespace

void GameSettingsManager::OnCreate() {
    Object().KeepAcrossScenes();
    LoadSettings();
    ListenToControls();
}

void GameSettingsManager::ListenToControls() {
    frameRateDropdown->onValueChanged.Subscribe(*this, [this](int option) { maxFrameRate = option; });
    resolutionRateDropdown->onValueChanged.Subscribe(*this, [this](int option) { res = option; });
    graphicsDropdown->onValueChanged.Subscribe(*this, [this](int option) { graphicsQuality = option; });
    fullScreenToggle->onValueChanged.Subscribe(*this, [this](bool on) { fullScreen = on ? 1 : 0; });
    vsyncToggle->onValueChanged.Subscribe(*this, [this](bool on) { vsync = on ? 1 : 0; });
    masterVolumeSlider->onValueChanged.Subscribe(*this, [this](float volume) {
        masterVolume = volume;
        ApplyVolume();
    });
}

void GameSettingsManager::LoadSettings() {
    for (const StoredOption& option : storedOptions) {
        this->*option.field = Store().GetInt(option.key);
    }
    // Full volume when none has been stored.
    masterVolume = Store().GetFloat(volumeKey, 1.0f);
    ApplyDisplay();
    ApplyVolume();
    ShowInControls();
}

void GameSettingsManager::SaveSettings() const {
    for (const StoredOption& option : storedOptions) {
        Store().SetInt(option.key, this->*option.field);
    }
    Store().SetFloat(volumeKey, masterVolume);
}

void GameSettingsManager::ResetSettings() {
    SetFullScreen();
    res = 0;
    // The last option in the dropdown: with four options this is index 3, which stands for 300.
    maxFrameRate = Count(frameRateDropdown->options) - 1;
    vsync = 0;
    graphicsQuality = bestQuality;
    masterVolume = 1.0f;
    // Saving must come first, since LoadSettings reads the store and would otherwise bring the old
    // values back. Loading then applies the defaults and shows them.
    SaveSettings();
    LoadSettings();
}

void GameSettingsManager::ApplyDisplay() {
    // An index outside the table leaves the frame rate as it was, and likewise the width and
    // height below.
    if (HasIndex(frameRates, maxFrameRate)) {
        Screen().targetFrameRate = frameRates[maxFrameRate];
    }
    if (HasIndex(resolutions, res)) {
        width = resolutions[res].width;
        height = resolutions[res].height;
    }
    Screen().size = {width, height};
    Screen().fullScreen = fullScreen == 1;
    Screen().verticalSync = vsync > 0;
    Quality().SetLevel(graphicsQuality);
}

void GameSettingsManager::ApplyVolume() const {
    masterMixer->SetParameter("Volume", Decibels(masterVolume));
}

void GameSettingsManager::ShowInControls() const {
    // Setting the controls silently keeps the handlers from ListenToControls from running when the
    // code, not the player, changes a value.
    frameRateDropdown->SetValueWithoutNotify(maxFrameRate);
    resolutionRateDropdown->SetValueWithoutNotify(res);
    graphicsDropdown->SetValueWithoutNotify(graphicsQuality);
    fullScreenToggle->SetOnWithoutNotify(fullScreen == 1);
    vsyncToggle->SetOnWithoutNotify(vsync == 1);
    masterVolumeSlider->SetValueWithoutNotify(masterVolume);
}

}  // namespace driftline::fennic

#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace driftline::fennic {

/// Keeps the shooter's display and sound settings. The controls change only the fields: the volume is heard
/// at once, the rest is applied by loading. It outlives its scene, and of several the newest sets the volume.
class GameSettingsManager : public Component {
public:
    int fullScreen = 0;
    int res = 0;           ///< An option of the dropdown.
    int maxFrameRate = 0;  ///< The same.
    int vsync = 0;
    int graphicsQuality = 0;
    float masterVolume = 0.0f;  ///< Linear, 0..1.

    Ref<Dropdown> frameRateDropdown;
    Ref<Dropdown> resolutionRateDropdown;
    Ref<Dropdown> graphicsDropdown;
    Ref<Toggle> fullScreenToggle;
    Ref<Toggle> vsyncToggle;
    Ref<Slider> masterVolumeSlider;
    AudioMixerPtr masterMixer;  ///< It exposes "Volume".

    int width = 1920;
    int height = 1080;

    void LoadSettings();
    void SaveSettings() const;
    void ResetSettings();
    void SetWindowedScreen() { fullScreen = 0; }
    void SetFullScreen() { fullScreen = 1; }
    /// The store saves itself at the end of every frame, so a scene change has nothing left to write.
    void ChangedActiveScene(int /*current*/, int /*next*/) const {}

    static int OnDropDownChanged(const Dropdown& dropDown) { return dropDown.Value(); }
    static bool OnDropDownChanged(const Toggle& toggle) { return toggle.IsOn(); }
    static float OnDropDownChanged(const Slider& slider) { return slider.Value(); }

private:
    void OnCreate() override;
    void OnFrame() override { ApplyVolume(); }

    void ListenToControls();
    void ApplyDisplay();
    void ApplyVolume() const;
    void ShowInControls() const;
};

}  // namespace driftline::fennic

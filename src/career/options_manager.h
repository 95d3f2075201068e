#pragma once

#include "engine/scene/find_cached.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace driftline {

/// The options panel. It stores each choice, and a ZK_QualitySettingsApplier puts them into effect.
class ZK_OptionsManager : public Component {
public:
    static inline Event<> OnOptionsChanged;

    static ZK_OptionsManager* Instance() { return FindCached(_instance); }

    /// `steerinwheel` stands for tilting the device.
    Ref<Toggle> touch, steerinwheel, joystick;
    Ref<Toggle> low, med, high;
    Ref<Toggle> antiAliasing, shadows;
    Ref<Slider> drawDistance, masterVolume, musicVolume;

    /// These two go by the name of the toggle's object. A toggle that is on is only switched off.
    void SetControllerType(Toggle& toggle);
    void SetQuality(Toggle& toggle);

    void SetMasterVolume(const Slider& slider);
    void SetMusicVolume(const Slider& slider);
    void SetDrawDistance(const Slider& slider);
    void SetAntiAliasing(const Toggle& toggle);
    void SetShadows(const Toggle& toggle);

    // Stored only: the renderer has no such effects to switch.
    void SetLensFlare(const Toggle& toggle) { StoreSwitch("LensFlare", toggle); }
    void SetBloom(const Toggle& toggle) { StoreSwitch("Bloom", toggle); }
    void SetMotionBlur(const Toggle& toggle) { StoreSwitch("MotionBlur", toggle); }
    void SetAO(const Toggle& toggle) { StoreSwitch("AO", toggle); }
    void SetRTReflections(const Toggle& toggle) { StoreSwitch("RTReflections", toggle); }
    void SetSSR(const Toggle& toggle) { StoreSwitch("SSR", toggle); }

    void OnUpdate() { OnOptionsChanged.Raise(); }
    void QuitGame();

private:
    void OnEnable() override;

    void ShowControllerType(int type) const;
    void ShowRenderingSwitches() const;
    void StoreSwitch(std::string_view key, const Toggle& toggle);

    static inline Ref<ZK_OptionsManager> _instance;
};

}  // namespace driftline

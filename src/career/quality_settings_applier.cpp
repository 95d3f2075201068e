/*
 * Copies the stored options into the main camera, the quality settings, the listener and the music
 * source. The first frame restores the quality level and the controller type once and then runs
 * Check, the same pass that each options event repeats while the component is enabled. Check
 * writes every value again, so it can be called at any time and in any number.
 */
#include "career/quality_settings_applier.h"

#include "career/options_manager.h"
#include "career/saved_progress.h"
#include "career/soundtrack_manager.h"
#include "engine/audio/listener.h"
#include "engine/platform/quality.h"
#include "engine/render/camera.h"
#include "engine/store/settings_store.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

constexpr float loudestMusic = 0.5f;

/// These two are applied as they are chosen; this brings them back after a restart.
void RestoreChoices() {
    using MobileController = VKTA_Settings::MobileController;
    // With nothing stored, the fallback of -1 fails the range test and the present level stays.
    const int level = Store().GetInt(career_key::qualityLevel, -1);
    if (level >= 0 && level < QualitySettings::levelCount) {
        Quality().SetLevel(level);
    }
    // ControllerType() can't tell a missing key from type 0, so the key itself is tested first.
    if (Store().Has(career_key::controllerType)) {
        VKTA_Settings::Instance().mobileController = static_cast<MobileController>(saved::ControllerType());
    }
}

}  // namespace

void ZK_QualitySettingsApplier::Check() const {
    if (Camera* camera = Camera::Main()) {
        camera->farClip = static_cast<float>(saved::DrawDistance());
    }
    Quality().antiAliasing = saved::AntiAliasing();
    Quality().shadows = saved::Shadows();
    Listener().volume = saved::MasterVolume();
    // The soundtrack object may not exist. A stored volume of 0.8 plays at 0.4.
    if (ZK_SoundtrackManager::Instance) {
        ZK_SoundtrackManager::Instance->audioSource->volume = saved::MusicVolume() * loudestMusic;
    }
}

void ZK_QualitySettingsApplier::OnEnable() {
    ZK_OptionsManager::OnOptionsChanged.Subscribe(*this, &ZK_QualitySettingsApplier::Check);
}

void ZK_QualitySettingsApplier::OnFirstFrame() {
    RestoreChoices();
    Check();
}

void ZK_QualitySettingsApplier::OnDisable() {
    ZK_OptionsManager::OnOptionsChanged.Unsubscribe(*this);
}

}  // namespace driftline

/*
 * Plays clips after a delay through one shared source on an object that outlives its scene. The
 * static Play hands over to the instance, whose routine waits, then tunes the source and plays.
 */
#include "shooter/managers/sound_manager.h"

#include "engine/core/random.h"

namespace driftline::fennic {

void SoundManager::OnCreate() {
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

void SoundManager::Play(AudioClipPtr clip, float delay, float pitch, float spatialBlend) {
    if (Instance && clip) {
        Instance->PlaySound(std::move(clip), delay, pitch, spatialBlend);
    }
}

void SoundManager::PlaySound(AudioClipPtr clip, float delay, float pitch, float spatialBlend) {
    StartRoutine(PlayLater(std::move(clip), delay, pitch, spatialBlend));
}

Routine SoundManager::PlayLater(AudioClipPtr clip, float delay, float pitch, float spatialBlend) {
    co_await Seconds{delay};
    // Set up only after the wait, so that the values belong to the clip that starts now.
    const Ref<AudioSource> source = Get<AudioSource>();
    source->spatialBlend = spatialBlend;
    // A `pitch` of 0.1 gives 0.9 to 1.1.
    source->pitch = 1.0f + Random().Range(-pitch, pitch);
    source->PlayOneShot(clip);
}

}  // namespace driftline::fennic

/*
 * Keeps one music source and chooses its track by the active scene. The first frame sets the
 * source up and starts the menu's track. After that, each scene change starts a routine that waits
 * and then chooses again.
 */
#include "career/soundtrack_manager.h"

#include "career/career_assets.h"
#include "career/saved_progress.h"
#include "engine/scene/keep_first.h"
#include "engine/scene/scenes.h"

namespace driftline {
namespace {

constexpr float trackChangeDelay = 1.0f;

}  // namespace

void ZK_SoundtrackManager::OnCreate() {
    if (!KeepFirst(Instance, *this)) {
        return;
    }
    audioSource = Object().GetOrAdd<AudioSource>();
}

void ZK_SoundtrackManager::OnFirstFrame() {
    audioSource->loop = true;
    audioSource->ignoreListenerPause = false;
    audioSource->ignoreListenerVolume = false;
    Scenes::OnActiveSceneChanged.Subscribe(*this, [this] { StartRoutine(FollowScene()); });
    Play(ZK_Settings::Instance().mainMenuSoundtrack);
}

Routine ZK_SoundtrackManager::FollowScene() {
    co_await Seconds{trackChangeDelay};
    const ZK_Settings& settings = ZK_Settings::Instance();
    // The index is read after the wait, so the scene active by then decides.
    Play(Scenes::ActiveIndex() == mainMenuSceneIndex ? settings.mainMenuSoundtrack
                                                     : settings.gameplaySoundtrack);
}

void ZK_SoundtrackManager::Play(const AudioClipPtr& track) const {
    // Setting the same clip again would restart it, so moving between two levels leaves the music
    // running.
    if (audioSource->clip != track) {
        audioSource->clip = track;
        audioSource->Play();
    }
}

}  // namespace driftline

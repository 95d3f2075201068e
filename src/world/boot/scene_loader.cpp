/*
 * Load runs as a routine beside OnFrame: it starts the background load and sets isLoadingComplete,
 * and OnFrame then lets the scene activate. Both move the same bar through AdvanceBar.
 */
#include "world/boot/scene_loader.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace driftline::boot {
namespace {

constexpr float barSeconds = 5.0f;

}  // namespace

void SceneLoader::OnCreate() {
    // AdvanceBar divides by this, so it is set before the first frame.
    second1 = barSeconds;
}

void SceneLoader::OnFrame() {
    if (isLoadingComplete && asyncLoad) {
        asyncLoad->allowActivation = true;
        AdvanceBar();
    }
    AdvanceBar();
}

Routine SceneLoader::Load() {
    co_await NextFrame{};
    asyncLoad = Scenes::LoadInBackground(sceneToLoad);
    if (!asyncLoad) {
        co_return;
    }
    // Activation is held back until OnFrame sees isLoadingComplete.
    asyncLoad->allowActivation = false;
    while (!asyncLoad->isDone) {
        isLoadingComplete = isLoadingComplete || asyncLoad->progress >= SceneLoad::readyProgress;
        AdvanceBar();
        co_await NextFrame{};
        isLoadingComplete = true;
    }
}

void SceneLoader::AdvanceBar() {
    if (time >= barSeconds) {
        return;
    }
    time += Time::Delta();
    if (slider) {
        slider->SetFillAmount(time / second1);
    }
}

}  // namespace driftline::boot

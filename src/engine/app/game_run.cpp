/*
 * Wires the engine's shared state to the launch options, then lets the game register itself and
 * opens its first scene. Construction settles the options and the scene's name; Start opens the
 * store and loads that scene, so it has to come before the first frame.
 */
#include "engine/app/game_run.h"

#include <fmt/format.h>

#include "engine/audio/listener.h"
#include "engine/net/client/service_settings.h"
#include "engine/platform/process.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"

namespace driftline {
namespace {

SceneObject* MainCameraObject() {
    const Camera* camera = Camera::Main();
    return camera != nullptr ? &camera->Object() : nullptr;
}

}  // namespace

GameRun::GameRun(LaunchOptions launchOptions, const RegisterGame& registerGame, Pace pace)
    : options(std::move(launchOptions)), world(options.seed.value_or(1)) {
    Screen().size = options.size;
    Process().touchControls = options.touch;
    Listener().findEars = MainCameraObject;
    SetUpNetwork(pace);
    registerGame();
    // Scene names can be looked up only after registerGame has made them known.
    ChooseScene();
}

void GameRun::Start(const std::function<void()>& beforeFirstScene) {
    Store().Open(options.dataFolder);
    if (beforeFirstScene) {
        beforeFirstScene();
    }
    // The flag is up only while the first scene loads.
    Process().launching = true;
    Scenes::LoadNow(options.scene);
    Process().launching = false;
}

void GameRun::ChooseScene() {
    if (options.scene.empty()) {
        options.scene = Scenes::NameOf(0);
    }
    if (Scenes::IndexOf(options.scene) < 0) {
        throw UsageError(fmt::format("there is no scene \"{}\"; --scene takes one of {}", options.scene,
                                     fmt::join(Scenes::Names(), ", ")));
    }
}

// An explicit --listen wins in either pace. Otherwise a real-time run takes the default NetAddress
// and an unpaced one keeps the address already set.
void GameRun::SetUpNetwork(Pace pace) const {
    ServiceSettings& service = StoredServiceSettings();
    service.server = options.server;
    service.waitForAnswers = pace == Pace::Unpaced;
    // Runs that race ahead of the clock cannot share a room, so each keeps a port to itself.
    service.listen = options.listen.value_or(pace == Pace::RealTime ? NetAddress{} : service.listen);
}

}  // namespace driftline

#pragma once

#include <functional>

#include "engine/app/launch_options.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace driftline {

/// Tells a new run about the game's assets, templates and scenes.
using RegisterGame = std::function<void()>;

/// Whether frames keep to the wall clock, or follow each other as fast as they can.
enum class Pace { RealTime, Unpaced };

/// The game from its start to its end, with every module wired up, but with no window or sound device.
class GameRun {
public:
    /// Touches no file. Throws UsageError for an unknown scene.
    GameRun(LaunchOptions options, const RegisterGame& registerGame, Pace pace);

    /// Opens the saved game and wakes the first scene. `beforeFirstScene` runs in between, with the saved
    /// game at hand.
    void Start(const std::function<void()>& beforeFirstScene = {});
    void RunFrame(double seconds) { world.RunFrame(seconds); }
    /// True unless --scene chose another scene than the one with index 0.
    bool StartsInFirstScene() const { return Scenes::IndexOf(options.scene) == 0; }
    /// Gives `fitScreen` its turn in every frame: after the game has said what it wants of the screen, and
    /// before the interface is laid out on it. Call this before Start.
    void BeforeLayout(std::function<void()> fitScreen) { world.AddHook(Stage::Layout, std::move(fitScreen)); }

private:
    void ChooseScene();
    void SetUpNetwork(Pace pace) const;

    LaunchOptions options;
    World world;
};

}  // namespace driftline

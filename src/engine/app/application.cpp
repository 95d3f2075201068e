#include "engine/app/application.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/app/command_line.h"
#include "engine/app/frame_clock.h"
#include "engine/app/quality_fit.h"
#include "engine/app/window.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/process.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace driftline {
namespace {

/// Enough to keep a room's connection and the sound going.
constexpr int minimizedFrameRate = 30;

std::string DefaultDataFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value != nullptr ? value : "");
    };
    const std::filesystem::path dataHome = folderIn("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : folderIn("HOME") / ".local/share") / "driftline";
}

/// Frames as the game plays them, with no wait between them.
void FitQuality(GameRun& run, Window& window, Renderer& renderer) {
    FrameClock clock;
    double lastFrame = 1.0 / 60.0;
    FitQualityOnFirstStart(
        [&] {
            window.PollEvents();
            run.RunFrame(lastFrame);
            renderer.DrawToWindow();
            window.Present();
            lastFrame = clock.Tick();
            return ShownFrame{.seconds = lastFrame, .seen = window.IsShown()};
        },
        window.DisplayRate());
}

void RunFrames(GameRun& run, Window& window, Renderer& renderer) {
    FrameClock clock;
    while (!Process().quitRequested) {
        window.PollEvents();
        run.RunFrame(clock.Tick());
        if (!window.IsMinimized() && !Scenes::JustSwitched()) {
            renderer.DrawToWindow();
            window.Present();
        }
        if (const int rate = window.IsMinimized() ? minimizedFrameRate : Screen().targetFrameRate; rate > 0) {
            clock.WaitForNextFrame(rate);
        }
    }
}

void Play(LaunchOptions options, const RegisterGame& registerGame) {
    if (options.dataFolder.empty()) {
        options.dataFolder = DefaultDataFolder();
    }
    options.seed = options.seed.value_or(std::random_device{}());
    GameRun run(options, registerGame, Pace::RealTime);
    Window window("Driftline");
    run.BeforeLayout([&window] { window.ApplyScreenState(); });
    PlaySoundThrough(AudioDevice::Open());
    // One for the trial and the game, which then need not build the shaders that they share a second time.
    Renderer renderer;
    // A start in a scene of one's choosing is not kept waiting for a measure of the city, and the player
    // would not know what it was for; the next start that opens the menu takes it.
    run.Start([&] {
        if (run.StartsInFirstScene()) {
            FitQuality(run, window, renderer);
        }
    });
    RunFrames(run, window, renderer);
}

}  // namespace

int RunApplication(const std::vector<std::string>& arguments, const RegisterGame& registerGame) {
    try {
        LaunchOptions options;
        CommandLine commandLine("driftline", "Driftline, an open-world driving game.", options);
        if (commandLine.Parse(arguments)) {
            Play(options, registerGame);
        } else {
            fmt::print("{}", commandLine.Help());
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "driftline: {}\n", error.what());
        return dynamic_cast<const UsageError*>(&error) != nullptr ? UsageError::exitStatus : EXIT_FAILURE;
    }
}

}  // namespace driftline

/*
 * Runs the game for a script, one run at a time and in steps of 1/60 s. Start keeps the options
 * and must come before frames are run; Restart then builds each run from them. The data folder,
 * the renderer, the memory and the noted errors outlast a run. Errors are only noted when logged,
 * and become a StepFailure at the next check after a frame, a stop or a screenshot.
 */
#include "autoplay/pilot.h"

#include <filesystem>

#include "engine/app/screen_fit.h"
#include "engine/platform/process.h"
#include "engine/platform/quality.h"
#include "engine/scene/scenes.h"

namespace driftline {
namespace {

/// One frame starts the components, and the next lays out what they made.
constexpr int settlingFrames = 2;
/// Processes that share a room stay in step, also after one of them was busy loading a scene.
constexpr double catchUpSeconds = 2.0;

}  // namespace

Pilot::Pilot(RegisterGame registerGame, std::ostream& out, std::ostream& log)
    : out(out), registerGame(std::move(registerGame)), errors(log) {}

void Pilot::Start(const PilotOptions& newOptions, std::vector<std::string> allowedErrors) {
    options = newOptions;
    errors.Allow(std::move(allowedErrors));
    // The folder is made once and its path goes into the kept options, so every later restart
    // finds the same saved data.
    if (options.launch.dataFolder.empty()) {
        options.launch.dataFolder = temporaryData.emplace().Path();
    }
    Restart();
}

void Pilot::Restart(const std::string& scene) {
    Stop();
    LaunchOptions launch = options.launch;
    if (!scene.empty()) {
        launch.scene = scene;
    }
    run.emplace(launch, registerGame, options.realTime ? Pace::RealTime : Pace::Unpaced);
    run->BeforeLayout([this] { OverruleGame(); });
    Screen().displaySize = launch.size;
    // Needs the display size set above, and comes before Start so that the game starts with the
    // overruled values. The callback repeats it before layouts, in case the game has changed them.
    OverruleGame();
    run->Start();
    clock = {};
    RunFrames(settlingFrames);
}

void Pilot::Stop() {
    // The run ends before the check, so that errors logged while it is torn down are found as
    // well.
    run.reset();
    fingers.clear();
    FailOnUnexpectedError();
}

/// The display is as large as the options say, and a quality level that they name outranks the saved one.
void Pilot::OverruleGame() const {
    ScreenState& screen = Screen();
    screen.size = screen.fullScreen ? screen.displaySize : FittedInto(screen.size, screen.displaySize);
    if (options.quality) {
        Quality().SetLevel(*options.quality);
    }
}

void Pilot::RunFrames(int count) {
    for (int frame = 0; frame < count && !Process().quitRequested; ++frame) {
        run->RunFrame(1.0 / framesPerSecond);
        if (options.drawEveryFrame && !Scenes::JustSwitched()) {
            // JustSwitched is false here, so ReadyRenderer does not call back into RunFrames.
            ReadyRenderer().DrawOffscreen();
        }
        // Comes after drawing, so an error logged by the renderer fails this same frame.
        FailOnUnexpectedError();
        if (options.realTime) {
            clock.WaitForNextFrame(framesPerSecond, catchUpSeconds);
        }
    }
}

int Pilot::FramesIn(float seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1 and 0.005 s gives none.
    return RoundToInt(seconds * framesPerSecond);
}

void Pilot::SaveScreenshot(const std::string& path) {
    const Texture picture = ReadyRenderer().Capture();
    std::error_code ignored;
    // A failure here is passed over, as a bare file name has no folder to make. If a needed folder
    // is missing, SavePng reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!SavePng(picture, path)) {
        throw StepFailure("the file cannot be written");
    }
    FailOnUnexpectedError();
}

const FrameStats& Pilot::DrawAndCount() {
    Renderer& renderer = ReadyRenderer();
    renderer.DrawOffscreen();
    return renderer.LastFrame();
}

Renderer& Pilot::ReadyRenderer() {
    if (Scenes::JustSwitched()) {
        RunFrames();
    }
    // Made at the first need, so a script that never draws goes without a graphics context.
    return graphics ? graphics->renderer : graphics.emplace().renderer;
}

// The first unexpected line is never cleared, so once this has thrown, every later check throws
// too.
void Pilot::FailOnUnexpectedError() const {
    if (const std::optional<std::string> line = errors.FirstUnexpected()) {
        throw StepFailure("unexpected error line: " + *line);
    }
}

}  // namespace driftline

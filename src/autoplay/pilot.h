#pragma once

#include <map>

#include "autoplay/error_watch.h"
#include "engine/app/frame_clock.h"
#include "engine/app/game_run.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/store/temporary_folder.h"

namespace driftline {

struct PilotOptions {
    LaunchOptions launch;
    std::string script;
    bool realTime = false;
    bool drawEveryFrame = false;
    std::optional<int> quality;
};

/// A step of the script could not be done, or did not give what was expected.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the game for a script. A frame that logs an unexpected error throws StepFailure.
class Pilot {
public:
    static constexpr int framesPerSecond = 60;

    std::ostream& out;
    /// What `remember` has kept, as text.
    std::map<std::string, std::string> memory;
    /// Where the script's fingers are on the screen.
    std::map<int, Vec2> fingers;

    Pilot(RegisterGame registerGame, std::ostream& out, std::ostream& log);

    void Start(const PilotOptions& newOptions, std::vector<std::string> allowedErrors);
    /// Ends the run and starts another on the same data folder; in the first scene again when none is named.
    void Restart(const std::string& scene = {});
    void Stop();

    /// Runs none once the game has quit.
    void RunFrames(int count = 1);
    static int FramesIn(float seconds);

    void SaveScreenshot(const std::string& path);
    const FrameStats& DrawAndCount();
    /// A different one each time, which follows from the options alone.
    std::uint64_t NextSeed() { return options.launch.seed.value_or(1) * 1000 + ++seedsGiven; }
    int ErrorCount() const { return errors.ErrorCount(); }

private:
    struct Graphics {
        OffscreenContext context;
        Renderer renderer;
    };

    void OverruleGame() const;
    void FailOnUnexpectedError() const;
    Renderer& ReadyRenderer();

    RegisterGame registerGame;
    PilotOptions options;
    ErrorWatch errors;
    FrameClock clock;
    std::uint64_t seedsGiven = 0;
    std::optional<TemporaryFolder> temporaryData;
    std::optional<Graphics> graphics;
    std::optional<GameRun> run;
};

}  // namespace driftline

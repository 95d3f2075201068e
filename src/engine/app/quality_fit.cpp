#include "engine/app/quality_fit.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/audio/listener.h"
#include "engine/core/log.h"
#include "engine/platform/process.h"
#include "engine/platform/quality.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"

namespace driftline {
namespace {

/// Enough for the shaders to be built and the shadow maps made, which the first frame of a level pays for;
/// the frames after it take their usual time.
constexpr int settlingFrames = 3;
/// At the most. A slow machine is judged on fewer, by `measuringTime`.
constexpr int measuredFrames = 40;
/// Seconds of measured frames at each level, at the most, so that the whole trial stays within a few
/// seconds on a machine that takes long over every frame.
constexpr double measuringTime = 0.6;
/// Frames a second. A display that refreshes more often asks no more of the machine than this.
constexpr int wantedRate = 60;
/// Of a frame's time at the pace aimed for: a display that sets the pace itself shows its frames a little
/// either side of its period, while a level that misses the pace misses it frame after frame.
constexpr double jitterAllowance = 1.03;

/// With vertical sync no frame comes sooner than the display's next refresh, so a display slower than the
/// pace aimed for sets the pace itself.
double SlowestTypicalFrame(int displayRate) {
    const int pace = displayRate > 0 ? std::min(displayRate, wantedRate) : wantedRate;
    return jitterAllowance / pace;
}

/// The middle one of the frames put in order of their time: what the player sees most of the time. A stutter,
/// or a moment in which another program is busy, moves it no further than the frames that it spoils.
double TypicalFrame(std::vector<double> seconds) {
    const auto middle = seconds.begin() + Count(seconds) / 2;
    std::ranges::nth_element(seconds, middle);
    return *middle;
}

/// Undecided when the player asked to stop, or could not see the frames.
enum class Outcome { KeepsPace, TooSlow, Undecided };

Outcome TryLevel(const TimedFrame& frame, double slowestTypicalFrame) {
    std::vector<double> measured;
    double measuredTime = 0.0;
    for (int count = 0; Count(measured) < measuredFrames && measuredTime < measuringTime; ++count) {
        const ShownFrame shown = frame();
        if (Process().quitRequested || !shown.seen) {
            return Outcome::Undecided;
        }
        if (count >= settlingFrames) {
            measured.push_back(shown.seconds);
            measuredTime += shown.seconds;
        }
    }
    const double typical = TypicalFrame(std::move(measured));
    Log::Info("Quality level {} takes {:.1f} ms over a typical frame", Quality().Level(), typical * 1000.0);
    return typical <= slowestTypicalFrame ? Outcome::KeepsPace : Outcome::TooSlow;
}

/// The lowest is not tried, since nothing comes after it. Empty when the trial decided nothing.
std::optional<int> HighestLevelThatKeepsPace(const TimedFrame& frame, double slowestTypicalFrame) {
    for (int level = QualitySettings::levelCount - 1; level > 0; --level) {
        Quality().SetLevel(level);
        const Outcome outcome = TryLevel(frame, slowestTypicalFrame);
        if (outcome == Outcome::Undecided) {
            return std::nullopt;
        }
        if (outcome == Outcome::KeepsPace) {
            return level;
        }
        Log::Info("Quality level {} is too slow for this machine", level);
    }
    return 0;
}

}  // namespace

void FitQualityOnFirstStart(const TimedFrame& frame, int displayRate) {
    const std::string& scene = Quality().measuredScene;
    if (scene.empty() || Store().Has(QualitySettings::storeKey)) {
        return;
    }
    const bool wasPaused = std::exchange(Listener().paused, true);
    const int levelBefore = Quality().Level();
    if (!Quality().noticeScene.empty()) {
        Scenes::LoadNow(Quality().noticeScene);
        frame();
    }
    Scenes::LoadNow(scene);
    const std::optional<int> level = HighestLevelThatKeepsPace(frame, SlowestTypicalFrame(displayRate));
    Listener().paused = wasPaused;
    Quality().SetLevel(level.value_or(levelBefore));
    if (level) {
        Store().SetInt(QualitySettings::storeKey, *level);
    }
}

}  // namespace driftline

#include "engine/app/quality_fit.h"

#include <algorithm>
#include <optional>
#include <utility>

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
constexpr int measuredFrames = 40;
/// Frames a second. A display that refreshes more often asks no more of the machine than this.
constexpr int wantedRate = 60;
/// Of a frame's time at the pace aimed for, for the jitter of a display that sets the pace itself.
constexpr double jitterAllowance = 1.2;
/// The odd slow frame is a stutter, not a slow machine. One more than these, and the level is given up at
/// once.
constexpr int allowedSlowFrames = measuredFrames / 10;

/// With vertical sync no frame comes sooner than the display's next refresh, so a display slower than the
/// pace aimed for sets the pace itself.
double SlowestFrame(int displayRate) {
    const int pace = displayRate > 0 ? std::min(displayRate, wantedRate) : wantedRate;
    return jitterAllowance / pace;
}

/// Undecided when the player asked to stop, or could not see the frames.
enum class Outcome { KeepsPace, TooSlow, Undecided };

Outcome TryLevel(const TimedFrame& frame, double slowestFrame) {
    int slowFrames = 0;
    for (int count = 0; count < settlingFrames + measuredFrames; ++count) {
        const ShownFrame shown = frame();
        if (Process().quitRequested || !shown.seen) {
            return Outcome::Undecided;
        }
        const bool slow = shown.seconds > slowestFrame;
        slowFrames += count >= settlingFrames && slow ? 1 : 0;
        if (slowFrames > allowedSlowFrames) {
            return Outcome::TooSlow;
        }
    }
    return Outcome::KeepsPace;
}

/// The lowest is not tried, since nothing comes after it. Empty when the trial decided nothing.
std::optional<int> HighestLevelThatKeepsPace(const TimedFrame& frame, double slowestFrame) {
    for (int level = QualitySettings::levelCount - 1; level > 0; --level) {
        Quality().SetLevel(level);
        const Outcome outcome = TryLevel(frame, slowestFrame);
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
    const std::optional<int> level = HighestLevelThatKeepsPace(frame, SlowestFrame(displayRate));
    Listener().paused = wasPaused;
    Quality().SetLevel(level.value_or(levelBefore));
    if (level) {
        Store().SetInt(QualitySettings::storeKey, *level);
    }
}

}  // namespace driftline

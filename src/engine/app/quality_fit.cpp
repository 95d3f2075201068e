#include "engine/app/quality_fit.h"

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

/// Enough for the shaders to be built and the shadow maps made, which the first frames of a level pay for.
constexpr int settlingFrames = 10;
constexpr int measuredFrames = 40;
/// Seconds. A little over a 60th, for the jitter of a display that sets the pace itself.
constexpr double slowestFrame = 1.2 / 60.0;
/// The odd slow frame is a stutter, not a slow machine. One more than these, and the level is given up at
/// once.
constexpr int allowedSlowFrames = measuredFrames / 10;

enum class Outcome { KeepsPace, TooSlow, Stopped };

Outcome TryLevel(const TimedFrame& frame) {
    int slowFrames = 0;
    for (int count = 0; count < settlingFrames + measuredFrames; ++count) {
        const bool slow = frame() > slowestFrame;
        if (Process().quitRequested) {
            return Outcome::Stopped;
        }
        slowFrames += count >= settlingFrames && slow ? 1 : 0;
        if (slowFrames > allowedSlowFrames) {
            return Outcome::TooSlow;
        }
    }
    return Outcome::KeepsPace;
}

/// The lowest is not tried, since nothing comes after it. Empty when the player asked to stop.
std::optional<int> HighestLevelThatKeepsPace(const TimedFrame& frame) {
    for (int level = QualitySettings::levelCount - 1; level > 0; --level) {
        Quality().SetLevel(level);
        const Outcome outcome = TryLevel(frame);
        if (outcome == Outcome::Stopped) {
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

void FitQualityOnFirstStart(const TimedFrame& frame) {
    const std::string& scene = Quality().measuredScene;
    if (scene.empty() || Store().Has(QualitySettings::storeKey)) {
        return;
    }
    const bool wasPaused = std::exchange(Listener().paused, true);
    const int levelBefore = Quality().Level();
    Scenes::LoadNow(scene);
    const std::optional<int> level = HighestLevelThatKeepsPace(frame);
    Listener().paused = wasPaused;
    Quality().SetLevel(level.value_or(levelBefore));
    if (level) {
        Store().SetInt(QualitySettings::storeKey, *level);
    }
}

}  // namespace driftline

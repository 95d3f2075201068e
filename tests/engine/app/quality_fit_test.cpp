#include "engine/app/quality_fit.h"

#include <functional>
#include <utility>

#include "engine/audio/listener.h"
#include "engine/platform/process.h"
#include "engine/platform/quality.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "support/world_test.h"

namespace driftline {
namespace {

class QualityFit : public WorldTest {
protected:
    QualityFit() { OfferTrial(); }

    /// For the next case of a table: a first start again.
    void StartAfresh() {
        Restart();
        OfferTrial();
        frames = 0;
        seconds = 0.0;
        levelDrawn = -1;
    }

    static void OfferTrial() {
        Scenes::Register(0, "Trial", [] {});
        Quality().measuredScene = "Trial";
    }

    /// A machine that takes these many milliseconds a frame at High and at Medium, once the first frame of a
    /// level has built what it draws with.
    TimedFrame Machine(double high, double medium) {
        return [this, high, medium] {
            ++frames;
            RunFrames();
            double milliseconds = Quality().Level() == 2 ? high : medium;
            // The first level drawn builds most of what the others share.
            if (std::exchange(levelDrawn, Quality().Level()) != Quality().Level()) {
                milliseconds = frames == 1 ? 800.0 : 200.0;
            }
            seconds += milliseconds / 1000.0;
            return ShownFrame{.seconds = milliseconds / 1000.0};
        };
    }

    int frames = 0;
    double seconds = 0.0;
    int levelDrawn = -1;
};

TEST_F(QualityFit, AFirstStartStoresTheHighestLevelThatKeepsPace) {
    // A level is judged on three frames to settle and then 40 frames, or 0.6 s of them.
    const struct {
        double high, medium;
        int level, frames;
    } machines[] = {
        {8.0, 5.0, 2, 43},    // Plenty to spare.
        {16.0, 9.0, 2, 41},   // A display's own pace of 60 a second is enough.
        {17.4, 12.0, 1, 81},  // Close to 60 a second is not 60.
        {27.0, 12.0, 1, 69},  // Drawing in software on eight cores.
        {42.0, 26.0, 0, 45},
    };
    for (const auto& machine : machines) {
        SCOPED_TRACE(fmt::format("{} ms at High, {} ms at Medium", machine.high, machine.medium));
        StartAfresh();
        FitQualityOnFirstStart(Machine(machine.high, machine.medium), 60);
        EXPECT_EQ(Quality().Level(), machine.level);
        EXPECT_EQ(Store().GetInt(QualitySettings::storeKey, -1), machine.level);
        EXPECT_EQ(Scenes::ActiveName(), "Trial");
        EXPECT_FALSE(Listener().paused);
        EXPECT_EQ(frames, machine.frames);
        EXPECT_LT(seconds, 3.0);
    }
}

TEST_F(QualityFit, AStoredChoiceAStopOrNoSceneToMeasureLeavesTheLevelAlone) {
    Store().SetInt(QualitySettings::storeKey, 2);
    FitQualityOnFirstStart(Machine(40.0, 25.0), 60);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(Scenes::ActiveIndex(), -1);

    Store().Delete(QualitySettings::storeKey);
    Quality().measuredScene.clear();
    FitQualityOnFirstStart(Machine(40.0, 25.0), 60);
    EXPECT_EQ(frames, 0);

    Quality().measuredScene = "Trial";
    const TimedFrame slow = Machine(40.0, 25.0);
    FitQualityOnFirstStart(
        [&slow, this] {
            const ShownFrame shown = slow();
            if (frames == 10) {
                Process().Quit();
            }
            return shown;
        },
        60);
    EXPECT_EQ(frames, 10);
    EXPECT_FALSE(Store().Has(QualitySettings::storeKey));
    EXPECT_EQ(Quality().Level(), 2);
    EXPECT_FALSE(Listener().paused);
}

TEST_F(QualityFit, StuttersAndABusyMomentDoNotCountAgainstAMachineThatIsMostlySlowDoes) {
    const struct {
        const char* frames;
        std::function<bool(int)> slow;  ///< By the frame's number from 1.
        int level;
    } cases[] = {
        {"one frame in ten", [](int frame) { return frame % 10 == 0; }, 2},
        {"one frame in three", [](int frame) { return frame % 3 == 0; }, 2},
        {"a third of a second of them, as another program starts",
         [](int frame) { return frame > 3 && frame <= 9; }, 2},
        {"every other frame", [](int frame) { return frame % 2 == 0; }, 0},
    };
    for (const auto& trial : cases) {
        SCOPED_TRACE(trial.frames);
        StartAfresh();
        FitQualityOnFirstStart(
            [this, &trial] {
                ++frames;
                return ShownFrame{.seconds = trial.slow(frames) ? 0.050 : 0.010};
            },
            60);
        EXPECT_EQ(Quality().Level(), trial.level);
    }
}

TEST_F(QualityFit, ADisplaySlowerThanSixtyAFrameSetsThePace) {
    // With vertical sync a strong machine takes a whole refresh for every frame.
    const struct {
        int displayRate;
        double high, medium;
        int level;
    } displays[] = {
        {50, 20.4, 20.4, 2}, {48, 20.8, 20.8, 2},
        {50, 40.0, 25.5, 0}, {0, 16.7, 16.7, 2},   // A display that does not say is taken for 60 a second.
        {0, 20.8, 16.7, 1},  {144, 16.7, 7.0, 2},  // Nor is more than 60 asked of a machine.
    };
    for (const auto& display : displays) {
        SCOPED_TRACE(fmt::format("{} Hz, {} ms at High, {} ms at Medium", display.displayRate, display.high,
                                 display.medium));
        StartAfresh();
        FitQualityOnFirstStart(Machine(display.high, display.medium), display.displayRate);
        EXPECT_EQ(Store().GetInt(QualitySettings::storeKey, -1), display.level);
    }
}

TEST_F(QualityFit, AWindowThatCannotBeSeenDecidesNothing) {
    // Hidden at once, or minimised once High has been found too slow.
    for (const int hiddenFrom : {1, 25}) {
        SCOPED_TRACE(fmt::format("hidden from frame {}", hiddenFrom));
        StartAfresh();
        const TimedFrame slow = Machine(40.0, 25.0);
        FitQualityOnFirstStart(
            [&] {
                ShownFrame shown = slow();
                shown.seen = frames < hiddenFrom;
                return shown;
            },
            60);
        EXPECT_EQ(frames, hiddenFrom);
        EXPECT_FALSE(Store().Has(QualitySettings::storeKey));
        EXPECT_EQ(Quality().Level(), 2);
        EXPECT_FALSE(Listener().paused);
    }
}

}  // namespace
}  // namespace driftline

#include "engine/app/quality_fit.h"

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
    }

    static void OfferTrial() {
        Scenes::Register(0, "Trial", [] {});
        Quality().measuredScene = "Trial";
    }

    /// A machine that takes these many milliseconds a frame at High and at Medium.
    TimedFrame Machine(double high, double medium) {
        return [this, high, medium] {
            ++frames;
            RunFrames();
            return ShownFrame{.seconds = (Quality().Level() == 2 ? high : medium) / 1000.0};
        };
    }

    int frames = 0;
};

TEST_F(QualityFit, AFirstStartStoresTheHighestLevelThatKeepsPace) {
    // A level that is too slow is given up after three frames to settle and five slow ones.
    const struct {
        double high, medium;
        int level, frames;
    } machines[] = {
        {8.0, 5.0, 2, 43},
        {16.0, 9.0, 2, 43},   // A display's own pace of 60 a second is enough.
        {27.0, 12.0, 1, 51},  // Drawing in software on eight cores.
        {40.0, 25.0, 0, 16},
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

TEST_F(QualityFit, AFewStuttersDoNotCountAgainstAMachine) {
    for (const int everyNth : {10, 8}) {
        StartAfresh();
        FitQualityOnFirstStart(
            [this, everyNth] {
                ++frames;
                return ShownFrame{.seconds = frames % everyNth == 0 ? 0.050 : 0.010};
            },
            60);
        EXPECT_EQ(Quality().Level(), everyNth == 10 ? 2 : 0) << "one frame in " << everyNth << " stutters";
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
    for (const int hiddenFrom : {1, 12}) {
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

/*
 * Runs the picture quality trial of a first start and looks at what its frames show: the stored
 * options, a caption and moving traffic. FitQualityOnFirstStart is handed a callback that plays
 * one frame and reports how long it took, and the tests do their measuring inside that callback.
 * The scene's name tells the trial's own frames from others.
 */
#include <algorithm>
#include <limits>
#include <ranges>

#include "career/saved_progress.h"
#include "content/content.h"
#include "engine/app/quality_fit.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/quality.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "support/world_test.h"
#include "traffic/roadwise/vehicle_ai.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {
namespace {

class QualityTrial : public WorldTest {
protected:
    void SetUp() override { RegisterContent(); }

    /// What each measured frame was drawn with.
    struct Drawn {
        std::string scene;
        bool shadows = false;
        bool antiAliasing = false;
        float farClip = 0.0f;
        bool captioned = false;
    };

    /// Plays the trial on a machine that keeps pace, and notes what every frame drew.
    std::vector<Drawn> PlayTrial() {
        std::vector<Drawn> frames;
        FitQualityOnFirstStart(
            [&] {
                RunFrames();
                const Camera* camera = Camera::Main();
                // Read after the frame has run, so the values are those it ended with. A far clip
                // of 0 stands for a frame without a main camera.
                frames.push_back({Scenes::ActiveName(), Quality().shadows, Quality().antiAliasing,
                                  camera != nullptr ? camera->farClip : 0.0f, ShowsCaption()});
                // Every frame claims 10 ms, however long it really took, so the result does not
                // hang on the speed of the machine that runs the test.
                return ShownFrame{.seconds = 0.010};
            },
            60);
        return frames;
    }

    static bool ShowsCaption() {
        for (const Label* label : FindComponents<Label>()) {
            if (label->text.starts_with("Finding the best picture quality")) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(QualityTrial, EveryFrameIsDrawnWithThePlayersStoredOptions) {
    const struct {
        // Only a label for the trace. The rest of a row is what the frames are expected to show.
        const char* stored;
        bool shadows, antiAliasing;
        int drawDistance;
    } cases[] = {
        {"nothing", false, true, 300},
        {"shadows on, smoothing off, 120 m", true, false, 120},
    };
    for (const auto& options : cases) {
        SCOPED_TRACE(options.stored);
        Restart();
        // The restart comes after the fixture's own set-up, so the content is registered again for
        // the new world.
        SetUp();
        // The first row stores nothing, so it checks the defaults: no shadows, smoothing on and
        // 300 m. The second turns each of them round.
        if (options.shadows) {
            VKTA_StoreCodec::SetBool(career_key::shadows, true);
            VKTA_StoreCodec::SetBool(career_key::antiAliasing, false);
            Store().SetInt(career_key::drawDistance, options.drawDistance);
        }
        const std::vector<Drawn> frames = PlayTrial();
        // Without a frame from the trial the loop below would check nothing and pass.
        ASSERT_GT(std::ranges::count(frames, "QualityTrial", &Drawn::scene), 0);
        for (const Drawn& frame :
             frames | std::views::filter([](const Drawn& f) { return f.scene == "QualityTrial"; })) {
            EXPECT_EQ(frame.shadows, options.shadows);
            EXPECT_EQ(frame.antiAliasing, options.antiAliasing);
            EXPECT_EQ(frame.farClip, static_cast<float>(options.drawDistance));
        }
    }
}

TEST_F(QualityTrial, SaysWhatItIsDoingFromItsFirstFrame) {
    const std::vector<Drawn> frames = PlayTrial();
    ASSERT_FALSE(frames.empty());
    // Here the scene is not asked for, so frames before or after the trial's own must carry the
    // caption too.
    for (const Drawn& frame : frames) {
        EXPECT_TRUE(frame.captioned);
    }
}

// The trial lasts a second or two, in which cars that start from rest would hardly get going.
TEST_F(QualityTrial, TheCitysTrafficIsUnderWayFromItsFirstFrame) {
    int frames = 0;
    int cars = 0;
    // Begins at the highest number so that the first frame sets it. Should no frame come from the
    // trial it would stay there and pass, which the check on the number of frames prevents.
    int fewestUnderWay = std::numeric_limits<int>::max();
    FitQualityOnFirstStart(
        [&] {
            RunFrames();
            if (Scenes::ActiveName() == "QualityTrial") {
                const std::vector<Roadwise::VehicleAI*> traffic = FindComponents<Roadwise::VehicleAI>();
                const auto underWay = std::ranges::count_if(traffic, [](const Roadwise::VehicleAI* car) {
                    // 5 m/s is 18 km/h, more than a car has just after pulling away.
                    return car->Get<RigidBody>()->velocity.Length() > 5.0f;
                });
                ++frames;
                cars = Count(traffic);
                fewestUnderWay = std::min(fewestUnderWay, static_cast<int>(underWay));
            }
            return ShownFrame{.seconds = 0.010};
        },
        60);
    EXPECT_GT(frames, 40);
    EXPECT_GE(cars, 20);
    // The worst frame counts: with 20 cars, at least 15 must be moving in every frame of the
    // trial. The number of cars is that of the last frame.
    EXPECT_GE(fewestUnderWay, cars * 3 / 4);
}

}  // namespace
}  // namespace driftline

#include "content/scenes/scene_builders.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"
#include "world/boot/movers.h"
#include "world/boot/scene_loader.h"
#include "world/boot/start_up.h"

namespace driftline::boot {
namespace {

class Boot : public UiTest {
protected:
    void SetUp() override {
        Scenes::Register(1, "Level", [] {});
        Scenes::Register(12, "Boot", BuildBootScene);
        Scenes::Register(13, "Loading", BuildLoadingScene);
    }
};

TEST_F(Boot, TheBootSceneLeadsToSceneOne) {
    Scenes::LoadNow("Boot");
    RunFrames();
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

TEST_F(Boot, TheLoaderShowsItsBarAndThenItsSceneWithoutWaitingForTheBar) {
    Scenes::LoadNow("Loading");
    RunFrames(2);
    EXPECT_GT(FindComponent<SceneLoader>()->slider->FillAmount(), 0.0f);
    // The bar needs 5 seconds to fill, so arriving within one shows that the scene does not wait
    // for it.
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveIndex() == 1; }, 1.0f));
}

TEST_F(Boot, WithAnUnknownSceneTheBarFillsAndStops) {
    Scenes::LoadNow("Loading");
    SceneLoader& loader = *FindComponent<SceneLoader>();
    // Set before the first frame runs, so the loader asks for this index and not for its usual
    // one.
    loader.sceneToLoad = 99;
    RunSeconds(6.0f);
    EXPECT_EQ(log.Take("99"), 1);
    // Six seconds have passed, yet the loader's clock stands at 5 and the failure was logged once,
    // not every frame.
    EXPECT_NEAR(loader.time, 5.0f, 0.02f);
    EXPECT_EQ(loader.slider->FillAmount(), 1.0f);
}

TEST_F(Boot, ResolutionFillsTheDisplay) {
    SceneObject::Create("Display").Add<Resolution>();
    RunFrames();
    EXPECT_TRUE(Screen().fullScreen);
    EXPECT_EQ(Screen().size, Screen().displaySize);
}

TEST_F(Boot, TheMoversGoNoFasterDiagonallyAndNudgeOnceAClick) {
    const auto& player = SceneObject::Create("Player").Add<Player>();
    auto& body = SceneObject::Create("Ball").Add<RigidBody>();
    body.useGravity = false;
    body.Object().Add<DENEME>();
    Input().Feed(KeyEvent{Key::W, true});
    Input().Feed(KeyEvent{Key::D, true});
    Input().Feed(MouseButtonEvent{MouseButton::Right, true});
    RunFrames(60);
    // Five units along the diagonal are about 3.5 each in x and y. Without normalising, the two
    // keys together would give 7.1.
    EXPECT_TRUE(IsNear(player.Object().Position(), Vec3{1, 1, 0}.Normalized() * 5.0f, 0.1f));
    // The button was down for all 60 frames but added a single unit of speed. With gravity off,
    // nothing else changes the velocity.
    EXPECT_TRUE(IsNear(body.velocity, Vec3::up));
}

}  // namespace
}  // namespace driftline::boot

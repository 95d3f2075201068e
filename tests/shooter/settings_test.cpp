/*
 * Opens the shooter's menu and checks what its settings do to the screen, the quality level and
 * the mixer. Values put into the store or onto the screen before OpenMenu stand for an earlier
 * visit or the present display. Afterwards the tests act through the sliders and buttons and read
 * the engine's state back.
 */
#include "content/content.h"
#include "content/weapons/conventions.h"
#include "engine/audio/listener.h"
#include "engine/platform/quality.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "shooter/managers/game_settings_manager.h"
#include "support/ui_test.h"

namespace driftline::fennic {
namespace {

class Settings : public UiTest {
protected:
    void SetUp() override { RegisterContent(); }

    GameSettingsManager& OpenMenu() {
        Scenes::LoadNow("ShooterMenu");
        RunFrames();
        return *FindComponents<GameSettingsManager>().back();
    }

    static float Gain() { return ShooterMixer()->Master()->Gain(); }
};

TEST_F(Settings, TheFirstStartIsAudibleAndAVolumeOfZeroIsAFiniteSilence) {
    GameSettingsManager& settings = OpenMenu();
    EXPECT_FLOAT_EQ(Gain(), 1.0f);
    settings.masterVolumeSlider->SetValue(0.0f);
    EXPECT_LT(Gain(), 1e-8f);
    // Zero on a logarithmic scale would be minus infinity, so the parameter must end at a finite
    // value whose gain is still next to nothing.
    EXPECT_TRUE(std::isfinite(ShooterMixer()->Parameter("Volume")));
    EXPECT_EQ(Listener().volume, 1.0f);
}

TEST_F(Settings, StoredOptionsAreAppliedAndUnknownOnesChangeNothing) {
    Screen().targetFrameRate = 75;
    // Not a known choice, so the 75 set above must survive, while the other stored values take
    // effect.
    Store().SetInt("maxFrameRate", 4);
    Store().SetInt("res", 2);
    Store().SetInt("vsync", 1);
    Store().SetInt("graphicsQuality", 1);
    Store().SetFloat("masterVolume", 0.25f);
    OpenMenu();
    EXPECT_EQ(Screen().targetFrameRate, 75);
    EXPECT_EQ(Screen().size, (ScreenSize{854, 480}));
    EXPECT_TRUE(Screen().verticalSync);
    EXPECT_EQ(Quality().Level(), 1);
    EXPECT_NEAR(Gain(), 0.25f, 1e-4f);
}

TEST_F(Settings, AFirstVisitKeepsTheDisplayAndSoDoesApplyingAfterAResize) {
    Screen().size = {1100, 650};
    Quality().SetLevel(1);
    OpenMenu();
    EXPECT_EQ(Screen().size, (ScreenSize{1100, 650}));
    EXPECT_TRUE(Screen().verticalSync);
    EXPECT_EQ(Quality().Level(), 1);

    // Resized while the menu is open: applying must keep the present size and not return to the
    // one found on opening.
    Screen().size = {1400, 800};
    Click("Settings");
    RunSeconds(1.1f);
    Click("Apply");
    EXPECT_EQ(Screen().size, (ScreenSize{1400, 800}));
}

TEST_F(Settings, OnASecondVisitTheSliderStillSetsTheVolume) {
    OpenMenu();
    // The menu is loaded a second time, and its new slider must still reach the mixer that both
    // visits share.
    OpenMenu().masterVolumeSlider->SetValue(0.5f);
    RunFrames(2);
    EXPECT_NEAR(Gain(), 0.5f, 1e-4f);
}

}  // namespace

}  // namespace driftline::fennic

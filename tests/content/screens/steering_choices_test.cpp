/*
 * Builds the options panel and the pause menu's touch options on one canvas and checks that both
 * list the same controller types, in the same order and with the same words.
 */
#include "content/content.h"
#include "content/kit/widgets.h"
#include "content/screens/driving_hud.h"
#include "content/screens/options_panel.h"
#include "support/ui_test.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

class SteeringChoices : public UiTest {
protected:
    SteeringChoices() { RegisterContent(); }
};

TEST_F(SteeringChoices, TheOptionsAndThePauseMenuNameEachWayAlike) {
    VKTA_Settings::Instance().mobileControllerEnabled = true;
    SceneObject& canvas = ScreenCanvas("Screen");
    AddOptionsPanel(canvas);
    SceneObject& pause = Column(canvas, "PauseOptions");
    AddTouchOptions(pause);
    RunFrames();

    const Dropdown& pauseChoices = *pause.GetInChildren<Dropdown>();
    const SceneObject& optionChoices = *canvas.FindDescendant("ControllerTypes");
    const int types = Count(pauseChoices.options);
    // With four choices in the pause menu, child 4 must be missing here and children 0 to 3
    // present, so neither list can be longer than the other.
    EXPECT_EQ(optionChoices.Child(types), nullptr);
    for (int type = 0; type < types; ++type) {
        ASSERT_NE(optionChoices.Child(type), nullptr);
        EXPECT_EQ(TextOf(*optionChoices.Child(type)), pauseChoices.options[type])
            << "controller type " << type;
    }
}

}  // namespace
}  // namespace driftline

/*
 * Checks the menu animations and small scene helpers by running them on real labels, buttons and
 * bodies for set times. Each test builds its objects on a shared screen canvas or in the world,
 * lets frames pass and compares positions, texts and colours. Several also check the moment before
 * an effect, so that one which comes too early fails as well.
 */
#include "career/career_assets.h"
#include "career/ui/animate_text_on_change.h"
#include "career/ui/menu_helpers.h"
#include "career/ui/result_animations.h"
#include "career/ui/scene_helpers.h"
#include "content/kit/widgets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/ui_test.h"

namespace driftline {
namespace {

class InterfaceKit : public UiTest {
protected:
    InterfaceKit() {
        Assets::Register<ZK_Settings>(ZK_Settings::assetName, [] { return ZK_Settings{}; });
    }

    SceneObject& screen = ScreenCanvas("Screen");
};

TEST_F(InterfaceKit, ASlideWaitsForTheSlideAndTheCountBeforeItEvenWhilePaused) {
    Label& figure = At(BodyText(screen, "30000"), {Anchor::Centre, {0, 50}});
    auto& first = figure.Object().Add<ZK_ButtonSlideAnimation>();
    figure.Object().Add<ZK_CountAnimation>();
    auto& second = Area(screen, "Second", {Anchor::Centre, {30, -50}}).Add<ZK_ButtonSlideAnimation>();
    second.slideFrom = ZK_ButtonSlideAnimation::SlideFrom::Buttom;
    // The first slide shares its object with the count, so the second has to wait for both.
    second.playWhenThisEnds = first;
    // Game time stands still from here on, so the animations have to run on real time.
    Time::SetScale(0);
    RunFrames();
    screen.Broadcast("Animate");
    screen.Broadcast("GetNumber");

    RunSeconds(1.4f);
    EXPECT_EQ(first.getRect->AnchoredPosition(), (Vec2{0, 50}));
    // The slide is over and the count is about halfway to 30000, while the second slide still
    // waits at its start, 450 below its place.
    EXPECT_NEAR(std::stof(figure.text), 15000, 600);
    EXPECT_EQ(second.getRect->AnchoredPosition(), (Vec2{30, -500}));
    RunSeconds(1.2f);
    EXPECT_EQ(figure.text, "30000");
    EXPECT_EQ(second.getRect->AnchoredPosition(), (Vec2{30, -50}));
    // Both slides switch themselves off when they are done.
    EXPECT_FALSE(first.IsEnabled() || second.IsEnabled());
}

TEST_F(InterfaceKit, AChangedFigureIsColouredByItsDirectionAndShakesBackIntoPlace) {
    Label& label = BodyText(screen, "100");
    auto& reaction = label.Object().Add<ZK_AnimateTextOnChange>();
    reaction.changeColorToRedOnLowerValue = reaction.changeColorOnChange = reaction.shake = true;
    reaction.color = Color::green;
    // Changed before the first frame has run, so 50 is the starting figure and not a drop from
    // 100; the colour stays.
    label.text = "50";
    RunSeconds(1.1f);
    EXPECT_EQ(label.color, palette::text);

    // Each text is compared with the one before it: 120 is above 50, and 80 is below 120.
    for (const auto& [text, color] : {std::pair{"120", Color::green}, std::pair{"80", Color::red}}) {
        label.text = text;
        // Two frames are enough to notice the change and still be in the middle of the shake.
        RunFrames(2);
        EXPECT_EQ(label.color, color);
        EXPECT_NE(label.Object().LocalPosition(), Vec3::zero);
    }
    RunSeconds(0.2f);
    // Exactly zero, so repeated shakes cannot make the label drift.
    EXPECT_EQ(label.Object().LocalPosition(), Vec3::zero);
}

TEST_F(InterfaceKit, EnterClicksAButtonAndHoveringShowsItsTipBesideTheMouse) {
    int clicks = 0;
    SceneObject& button = TextButton(screen, "Send", Bind(*this, [&clicks] { ++clicks; })).Object();
    SceneObject& tip = BodyText(screen, "Tip").Object();
    button.Add<ZK_UIKeyEnter>();
    button.Add<ZK_UIShowInfoOnMouseEnter>().info = tip;
    Tap(Key::Enter);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(tip.IsActive());
    MoveMouse({650, 360});
    EXPECT_TRUE(tip.IsActive());
    // The tip stands 135 to the right of the mouse and 50 lower in y.
    EXPECT_TRUE(IsNear(tip.Position(), {785, 310, 0}));
}

TEST_F(InterfaceKit, APropStartsAsleepALabelFacesTheViewerAndTheCoinOfferHides) {
    SceneObject& prop = SceneObject::Create("Prop", {{0, 5, 0}});
    AddBoxCollider(prop, Vec3::one);
    prop.Add<RigidBody>();
    prop.Add<ZK_Prop>();
    const Quat view = Quat::Euler(20, 70, 0);
    SceneObject::Create("Camera", {.rotation = view}).Add<Camera>();
    SceneObject& sign = SceneObject::Create("Sign").Add<ZK_TextToCameraRotation>().Object();
    SceneObject& offer = TextButton(screen, "Free coins").Object().Add<ZK_UI_RewardedAd>().Object();
    RunSeconds(0.5f);
    // Half a second of falling would have lowered an awake body.
    EXPECT_EQ(prop.Position().y, 5);
    // The sign copies the camera's rotation, so where the two stand does not matter.
    EXPECT_TRUE(IsNear(sign.Rotation(), view));
    EXPECT_FALSE(offer.IsActive());
}

TEST_F(InterfaceKit, AnAnimatedCameraDrivesOnlyACameraBelowIt) {
    SceneObject& rig = SceneObject::Create("Rig");
    rig.Add<Camera>().fieldOfView = 25;
    auto& real = SceneObject::Create("Real").Add<Camera>();
    rig.Add<ZK_SetFOVFromAnim>().targetCamera = real;
    RunFrames();
    // The target is not below the rig yet, so it keeps its own 60 degrees instead of taking the
    // rig's 25.
    EXPECT_EQ(real.fieldOfView, 60);
    real.Object().SetParent(&rig);
    RunFrames();
    EXPECT_EQ(real.fieldOfView, 25);
}

}  // namespace
}  // namespace driftline

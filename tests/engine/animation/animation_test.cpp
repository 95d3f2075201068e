/*
 * Plays clips through a ClipPlayer or an Animator on a small figure and checks where its arm
 * stands after a counted number of frames. The fixture builds the figure, each test puts one
 * player on the root, and the clips find the arm by its name. Sixty frames make a second, so a
 * frame count gives the share of a one second clip that has passed: RunFrames(30) leaves a linear
 * slide halfway.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "support/world_test.h"

namespace driftline {
namespace {

struct Dial : Component {
    float reading = -1.0f;
};

/// Takes "Arm" from its rest to `offset` in a second.
AnimationClip Slide(const std::string& name, Vec3 offset) {
    return AnimationClip(name).Move("Arm", {{0, {}}, {1, offset}}, Easing::Linear);
}

// With a single key the clip holds the same offset at every time, so the arm's place shows the
// weight of a fade or blend directly.
AnimationClipPtr Still(Vec3 offset) {
    return AnimationClip("Still").Move("Arm", {{0, offset}}).Share();
}

class Animation : public WorldTest {
protected:
    // Away from the origin, so a clip that wrote its offset as an absolute position would fail.
    static constexpr Vec3 rest{0, 2, 0};

    Animator& Animate(AnimatorController controller) {
        auto& animator = root.Add<Animator>();
        animator.controller = std::make_shared<AnimatorController>(std::move(controller));
        return animator;
    }

    testing::AssertionResult ArmIsAt(Vec3 offset) const {
        // A slide of one unit moves 1/60, about 0.017, in a frame, so the tolerance allows it to
        // be one frame out.
        return IsNear(arm.LocalPosition(), rest + offset, 0.02f);
    }

    // Must stay above the arm, which is built from it: members are initialised in the order they
    // are declared.
    SceneObject& root = SceneObject::Create("Figure");
    SceneObject& arm = root.AddChild("Torso").AddChild("Arm", rest, Quat::Yaw(90));
};

TEST_F(Animation, AClipDrivesEveryChannelFromTheRestPoseAndEndsOnItsLastKey) {
    const Dial& dial = root.Add<Dial>();
    // Set before playing, so that it is part of the rest pose. Halfway the scale key is 2, and 2
    // times 2 gives the 4 expected along x.
    arm.SetLocalScale({2, 2, 2});
    auto& player = root.Add<ClipPlayer>();
    player.clips = {Slide("Reach", {4, 0, 0})
                        .Turn("Arm", {{0, {}}, {1, {60, 0, 0}}}, Easing::Linear)
                        .Scale("Arm", {{0, Vec3::one}, {1, {3, 1, 1}}}, Easing::Linear)
                        .Property("", "reading", Curve::Linear({{0, 10}, {1, 20}}), &Dial::reading)
                        .Share()};
    player.Play();

    RunFrames(30);
    EXPECT_TRUE(ArmIsAt({2, 0, 0}));
    EXPECT_TRUE(IsNear(arm.LocalRotation(), Quat::Euler(30, 90, 0), 0.1f));
    EXPECT_TRUE(IsNear(arm.LocalScale(), {4, 2, 2}));
    EXPECT_NEAR(dial.reading, 15, 0.01f);

    // Seventy frames in all, past the sixty the clip lasts, so the last key must hold.
    RunFrames(40);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(ArmIsAt({4, 0, 0}));

    // A second play still measures from the first rest pose. Were the rest taken again from the
    // arm's present place, this would end at 5, not 1.
    player.Play();
    RunFrames(15);
    EXPECT_TRUE(ArmIsAt({1, 0, 0}));
}

TEST_F(Animation, ALoopWrapsAndOnlyUnscaledTimeRunsWhilePaused) {
    auto& player = root.Add<ClipPlayer>();
    player.clips = {Still({}), Slide("Wave", {1, 0, 0}).Loop().Share()};
    player.Play("Wave");
    // 1.25 seconds, a quarter of the way into the second lap.
    RunFrames(75);
    EXPECT_TRUE(ArmIsAt({0.25f, 0, 0}));

    Time::SetScale(0.0f);
    RunFrames(15);
    EXPECT_TRUE(ArmIsAt({0.25f, 0, 0}));
    player.unscaledTime = true;
    RunFrames(15);
    EXPECT_TRUE(ArmIsAt({0.5f, 0, 0}));
}

TEST_F(Animation, UnknownNamesAreWarnedAboutAndLostTargetsSkipped) {
    // The figure has no "Tail", and that track must not keep the arm's track from playing.
    Animator& animator = Animate({{{"Idle", Slide("Reach", {1, 0, 0}).Move("Tail", {{0, {}}}).Share()}}});
    animator.Play("Dance");
    RunFrames(30);
    // One warning for the call and one for the missing target, not one for each of the thirty
    // frames.
    EXPECT_EQ(log.Take("Dance"), 1);
    EXPECT_EQ(log.Take("Tail"), 1);
    EXPECT_TRUE(ArmIsAt({0.5f, 0, 0}));

    arm.Destroy();
    RunFrames(2);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(Animation, APulseOrATriggerPlaysAStateOnceAndItReturnsToRest) {
    Animator& animator =
        Animate({.states = {{"Idle"}, {"Shoot", Slide("Kick", {1, 0, 0}).Share()}},
                 .transitions = {{.to = "Shoot", .when = {Condition::IsSet("fire")}, .fadeSeconds = 0},
                                 {.from = "Shoot", .to = "Idle", .after = 1.0f}}});
    animator.SetBool("fire", true);
    RunFrames();
    // The flag was up for a single frame. The state must neither need it longer nor start over: 1
    // + 29 frames give half the slide.
    animator.SetBool("fire", false);
    RunFrames(29);
    EXPECT_TRUE(ArmIsAt({0.5f, 0, 0}));

    // Comes halfway through "Shoot" and starts it again. Had it played on, 30 + 45 frames would
    // have passed its end.
    animator.SetTrigger("fire");
    RunFrames(45);
    EXPECT_TRUE(ArmIsAt({0.75f, 0, 0}));

    RunFrames(30);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_TRUE(ArmIsAt({}));
    // "Idle" has no clip, so the animator must not write the rest pose over this move.
    arm.SetLocalPosition(rest + Vec3::forward);
    RunFrames();
    EXPECT_TRUE(ArmIsAt(Vec3::forward)) << "a channel at rest is left to others";
}

TEST_F(Animation, AnInterruptedCrossFadeGoesOnFromWhatIsShown) {
    Animator& animator =
        Animate({.states = {{"Down"}, {"Up", Still({0, 1, 0})}},
                 .transitions = {
                     {.from = "Down", .to = "Up", .when = {Condition::Above("lift", 2)}, .fadeSeconds = 1},
                     {.from = "Up", .to = "Down", .when = {Condition::Below("lift", 1)}, .fadeSeconds = 1}}});
    animator.SetFloat("lift", 3);
    RunFrames(30);
    EXPECT_TRUE(ArmIsAt({0, 0.5f, 0}));
    // Turns back with the arm shown at 0.5, and half of the new fade leaves 0.25. Starting from
    // the full "Up" pose would give 0.5.
    animator.SetFloat("lift", 0);
    RunFrames(30);
    EXPECT_TRUE(ArmIsAt({0, 0.25f, 0}));
}

TEST_F(Animation, AFloatBlendsTheTwoNearestClips) {
    Animator& animator =
        Animate({{{.name = "Steer",
                   .blendParameter = "turn",
                   .blend = {{-1, Still({-2, 0, 0})}, {0, nullptr}, {1, Still({0, 0, 4})}}}}});
    // Values past the outer points take the end clip whole. The null clip at 0 stands for the rest
    // pose, so 0.25 gives a quarter of 4.
    const std::pair<float, Vec3> cases[] = {
        {-5, {-2, 0, 0}}, {-0.5f, {-1, 0, 0}}, {0, {}}, {0.25f, {0, 0, 1}}, {5, {0, 0, 4}}};
    for (const auto& [turn, offset] : cases) {
        animator.SetFloat("turn", turn);
        RunFrames();
        EXPECT_TRUE(ArmIsAt(offset)) << turn;
    }
}

TEST_F(Animation, DeactivationRestartsAnAnimatorUnlessItKeepsItsState) {
    Animator& animator = Animate({{{"Idle"}, {"Reload", Slide("Reload", {1, 0, 0}).Share()}}});
    const auto hideForASecond = [&] {
        root.SetActive(false);
        RunFrames(60);
        root.SetActive(true);
    };
    animator.keepStateWhileInactive = true;
    animator.Play("Reload");
    RunFrames(15);
    // Hidden for as long as the whole clip lasts, so time that ran on would show. Only the 15 + 15
    // active frames may count.
    hideForASecond();
    RunFrames(15);
    EXPECT_TRUE(ArmIsAt({0.5f, 0, 0}));

    animator.keepStateWhileInactive = false;
    hideForASecond();
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_TRUE(ArmIsAt({}));
}

}  // namespace
}  // namespace driftline

/*
 * Measures how far and how high given keys carry the player, and checks the state this leaves
 * behind. The parametrised tests repeat at 30, 60 and 144 frames per second against the same
 * numbers, so movement that depends on the frame rate fails. Their fixture starts the game in
 * SetUp; tests on the plain fixture call Start themselves. A key that is held stays down until it
 * is released, so each measurement builds on the ones before it.
 */
#include "shooter/player/player_state/on_foot_states.h"
#include "shooter_test.h"

namespace driftline::fennic {
namespace {

class Movement : public ShooterTest {
protected:
    Vec3 Place() const { return movement->rb->Position(); }

    // Lets the time pass and gives the signed progress along z; motion to the side does not count.
    float DistanceCovered(float seconds) {
        const float from = Place().z;
        RunSeconds(seconds);
        return Place().z - from;
    }

    float HighestRise(float seconds) {
        const float from = Place().y;
        float top = from;
        // Never satisfied on purpose: the predicate only records the height, so RunUntil uses up
        // its whole time and reports false.
        const auto watch = [&] {
            top = std::max(top, Place().y);
            return false;
        };
        EXPECT_FALSE(RunUntil(watch, seconds));
        return top - from;
    }

    void Sprint() {
        Hold(Key::W);
        Hold(Key::LeftShift);
        RunSeconds(0.5f);
    }

    void WalkOffTheEdge() {
        // One metre before the edge, so the walk takes far less than the limit of 2 s. W remains
        // down when the helper returns.
        player->SetPosition(Place().WithZ(floorEnd - 1.0f));
        Hold(Key::W);
        ASSERT_TRUE(RunUntil([&] { return !movement->grounded; }, 2.0f));
    }
};

class MovementAtRate : public Movement, public testing::WithParamInterface<double> {
    void SetUp() override {
        framesPerSecond = GetParam();
        Start();
    }
};

INSTANTIATE_TEST_SUITE_P(Frames, MovementAtRate, testing::Values(30.0, 60.0, 144.0));

TEST_P(MovementAtRate, WalksSprintsAndCrouchesAtTheirSpeedsAndStopsShort) {
    Hold(Key::W);
    RunSeconds(0.2f);
    // 10 m in 2 s is 5 m/s for walking; the 16 m below make 8 m/s for sprinting and the 4.8 m make
    // 2.4 m/s for crouching. The short waits before measuring leave the speeding up out of the
    // figure.
    EXPECT_NEAR(DistanceCovered(2.0f), 10.0f, 0.2f);
    Sprint();
    EXPECT_NEAR(DistanceCovered(2.0f), 16.0f, 0.3f);
    Hold(Key::W, false);
    EXPECT_NEAR(DistanceCovered(1.0f), 0.5f, 0.2f);
    EXPECT_LT(movement->Speed(), 0.02f);

    // Pressed only at a standstill, since crouching at sprint speed starts a slide instead.
    Hold(Key::LeftCtrl);
    RunSeconds(0.3f);
    Hold(Key::W);
    RunSeconds(0.3f);
    EXPECT_NEAR(DistanceCovered(2.0f), 4.8f, 0.3f);
}

TEST_P(MovementAtRate, SlidesToAStandstill) {
    Sprint();
    Hold(Key::LeftCtrl);
    // With W released, the slide alone has to carry the player the rest of the way.
    Hold(Key::W, false);
    EXPECT_NEAR(DistanceCovered(2.5f), 10.4f, 0.4f);
    EXPECT_LT(movement->Speed(), 0.02f);
}

TEST_P(MovementAtRate, JumpsTwiceAndNoMoreHoweverLongTheKeyIsHeld) {
    Hold(Key::Space);
    // Long enough to land again, so a held key that repeated the jump would leave the player off
    // the ground or higher up.
    EXPECT_NEAR(HighestRise(2.5f), 1.28f, 0.05f);
    EXPECT_TRUE(movement->grounded);

    for (const float rise : {1.28f, 1.28f, 0.0f}) {
        // The key must come up before it can count as a new press. Each rise is measured from the
        // height at its press, so the second jump adds its own 1.28 and the third adds nothing.
        Feed(KeyEvent{Key::Space, false});
        Hold(Key::Space);
        EXPECT_NEAR(HighestRise(0.55f), rise, 0.08f);
    }
}

TEST_P(MovementAtRate, DashSpendsAChargeThatComesBack) {
    Hold(MouseButton::Middle);
    // The button stays down for the whole second, yet only one of three charges may go.
    EXPECT_NEAR(DistanceCovered(1.0f), 2.4f, 0.4f);
    EXPECT_EQ(movement->currentDashes, 2);
    EXPECT_EQ(FindObjects("DashCharge(Clone)").size(), 2U);
    RunSeconds(movement->dashCooldown);
    EXPECT_EQ(movement->currentDashes, 3);
    EXPECT_EQ(FindObjects("DashCharge(Clone)").size(), 3U);
}

TEST_P(MovementAtRate, RunsAlongAWallWithoutABreakAndJumpsOffIt) {
    int runs = 0;
    movement->events.OnStartWallRun.Subscribe(*this, [&] { ++runs; });
    // The near face is at x = 0.7 (1.2 - 0.5), just to the right of the player's path, and the
    // wall runs from z = 0 to 60.
    AddBox({1.2f, 5.0f, 30.0f}, {1.0f, 10.0f, 60.0f}, surface::metal);
    Sprint();
    Tap(Key::Space);
    ASSERT_TRUE(RunUntil([&] { return movement->wallRunning; }, 0.5f));
    EXPECT_NEAR(DistanceCovered(0.4f), 4.2f, 0.3f);
    // An interrupted run would start again and raise this count.
    EXPECT_EQ(runs, 1);

    Tap(Key::Space);
    RunSeconds(0.3f);
    EXPECT_FALSE(movement->wallRunning);
    EXPECT_LT(Place().x, -0.3f);
}

TEST_P(MovementAtRate, BouncesUpAWallAhead) {
    AddBox({0.0f, 5.0f, 2.0f}, {10.0f, 10.0f, 1.0f}, surface::metal);
    Hold(Key::W);
    Tap(Key::Space);
    RunSeconds(0.55f);
    // Pressed in the air in front of the wall face at z = 1.5; the rise of 3.7 is far above the
    // 1.28 of a plain jump.
    Hold(Key::Space);
    EXPECT_NEAR(HighestRise(1.0f), 3.7f, 0.2f);
}

TEST_P(MovementAtRate, ForgivesOneLateJumpAtALedge) {
    // A jump 0.05 s after the edge still counts, one after 0.25 s does not. The second tap must
    // add nothing in either case, as only one jump is allowed.
    for (const auto& [lateness, jumps] : {std::pair{0.05f, 1}, std::pair{0.25f, 0}}) {
        Start([&] { movement->maxJumps = 1; });
        int jumped = 0;
        movement->events.OnJump.Subscribe(*this, [&] { ++jumped; });
        WalkOffTheEdge();
        RunSeconds(lateness);
        Tap(Key::Space);
        RunSeconds(0.4f);
        Tap(Key::Space);
        EXPECT_EQ(jumped, jumps) << lateness;
    }
}

TEST_F(Movement, StaysDownUnderALowCeiling) {
    Start();
    Hold(Key::LeftCtrl);
    RunSeconds(0.4f);
    // The underside is at 1.4 (1.5 - 0.1), too low to stand under. It is added only once the
    // player is down.
    SceneObject& ceiling = AddBox({0.0f, 1.5f, 0.0f}, {4.0f, 0.2f, 4.0f}, surface::wood);
    Hold(Key::LeftCtrl, false);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(player->LocalScale(), movement->crouchScale));

    ceiling.Destroy();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(player->LocalScale(), Vec3::one));
    EXPECT_TRUE(PlayerStates::instance()->IsIn<PlayerDefaultState>());
}

TEST_F(Movement, ExhaustionStopsRunningAndJumpingUntilEnoughIsBack) {
    Start([&] { movement->staminaRegenMultiplier = 1.0f; });
    movement->stamina = 1.0f;
    Sprint();
    RunSeconds(0.8f);
    Tap(Key::Space);
    // The sprint keys are still held, but without stamina they give walking pace, and the
    // unchanged jumpCount shows that the tap was refused. The same held keys bring the sprint back
    // below.
    EXPECT_NEAR(DistanceCovered(1.0f), movement->walkSpeed, 0.2f);
    EXPECT_EQ(movement->jumpCount, movement->maxJumps);
    EXPECT_TRUE(RunUntil([&] { return movement->Speed() > 7.5f; }, 1.2f));
}

TEST_F(Movement, LookFollowsTheMouseAndStopsShortOfStraightUp) {
    Start();
    // Sideways this is a quarter turn. Upward it is far more than the look allows, which ends 0.3
    // degrees short of vertical.
    Feed(MouseMoveEvent{{}, {900.0f, 5000.0f}});
    RunSeconds(1.0f);
    EXPECT_TRUE(IsNear(movement->orientation->Forward(), Vec3::right, 0.01f));
    EXPECT_NEAR(Angle(movement->playerCam->Forward(), Vec3::up), 0.3f, 0.05f);
}

TEST_F(Movement, FootstepsSoundOnlyOnSurfacesThatHaveThem) {
    for (const auto& [layer, audible] : {std::pair{surface::mud, true}, std::pair{surface::object, false}}) {
        Start();
        // The floor is the only box in this scene, so the name finds the ground underfoot.
        FindObject("Box")->SetLayer(layer);
        Hold(Key::W);
        EXPECT_EQ(RunUntil([&] { return player->Get<AudioSource>()->IsPlaying(); }, 1.0f), audible);
    }
}

}  // namespace

}  // namespace driftline::fennic

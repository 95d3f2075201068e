/*
 * Each case runs the player off an edge of the parkour course, jumps, perhaps dashes, and jumps
 * again on the way down, then compares whether the far side was reached with what the course
 * should allow. The failing cases matter as much as the others, since they show that a gap cannot
 * be passed without its move.
 */
#include "content/scenes/shooter_range/areas.h"
#include "shooter_test.h"

namespace driftline::fennic {
namespace {

using Parkour = ShooterTest;

TEST_F(Parkour, AGapIsNotCrossedWithoutItsMove) {
    const struct {
        const char* attempt;
        Vec3 runUp;
        float farSide;
        bool sprints, dashes, crosses;
    } cases[] = {
        {"the long jump at a walk", {26, 6, 70}, 90, false, false, false},
        {"the long jump at a sprint", {26, 6, 70}, 90, true, false, true},
        {"dashing past the running wall", {26, 6, 91}, 145, true, true, false},
        {"the last gap without a dash", {26, 9, 157}, 185, true, false, false},
        {"the last gap with a dash", {26, 9, 157}, 185, true, true, true},
    };
    for (const auto& c : cases) {
        Start(BuildParkourCourse);
        player->Move(c.runUp);
        RunSeconds(0.3f);
        Hold(Key::W);
        Hold(Key::LeftShift, c.sprints);
        // Leaving the ground means running off the edge, so the jump comes at the last moment.
        ASSERT_TRUE(RunUntil([&] { return !movement->grounded; }, 3.0f));
        Tap(Key::Space);
        if (c.dashes) {
            HoldFor(MouseButton::Middle, 0.05f);
        }
        const auto isBackAtEdgeHeight = [&] {
            return movement->rb->velocity.y < 0.0f && player->Position().y < c.runUp.y;
        };
        ASSERT_TRUE(RunUntil(isBackAtEdgeHeight, 2.0f));
        Tap(Key::Space);
        // Height counts too, so that falling past the far side's z is not taken for a crossing.
        const auto isAcross = [&] { return player->Position().z > c.farSide && player->Position().y > 4.0f; };
        EXPECT_EQ(RunUntil(isAcross, 2.5f), c.crosses) << c.attempt;
    }
}

}  // namespace

}  // namespace driftline::fennic

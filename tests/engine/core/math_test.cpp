/*
 * Checks the engine's maths against values worked out by hand: rotations, damping, curves, random
 * numbers, noise, bounds and terrain heights. Each test stands alone, and many of its cases are
 * the limits where a formula would divide by zero, overshoot or turn the long way round.
 */
#include "engine/core/curve.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/core/terrain_data.h"
#include "support/world_test.h"

namespace driftline {
namespace {

TEST(Rotation, FollowsTheLeftHandedConventions) {
    EXPECT_EQ(Cross(Vec3::up, Vec3::forward), Vec3::right);
    EXPECT_TRUE(IsNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(IsNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down));
    // Roll takes right to up, pitch takes that to forward, and yaw takes that to right.
    EXPECT_TRUE(IsNear(Quat::Euler(90, 90, 90) * Vec3::right, Vec3::right));
    EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90, 1e-3);
}

TEST(Rotation, ReadsItsAnglesBackAsPositiveDegrees) {
    // Negative angles come back with 360 added, -170 as 190. At a pitch of 90 yaw and roll turn
    // about the same axis, so only their difference can be read: 50 - 20 = 30, with a roll of 0.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -170}, {350, 340, 190}},
        {{0, 77, 0}, {0, 77, 0}},
        {{90, 50, 20}, {90, 30, 0}},
    };
    for (const auto& [given, read] : cases) {
        EXPECT_TRUE(IsNear(Quat::Euler(given).EulerAngles(), read, 0.01f));
    }
}

TEST(Rotation, PointsWhereItIsToldEvenAlongOrAgainstItsAxes) {
    // Up and down lie along the usual reference axis, where a cross product with it vanishes.
    for (const Vec3 direction : {Vec3{1, 2, 3}, Vec3::up, Vec3::down, Vec3::back, Vec3::forward}) {
        EXPECT_TRUE(IsNear(Quat::Look(direction) * Vec3::forward, direction.Normalized()));
        EXPECT_TRUE(IsNear(Quat::FromTo(Vec3::up, direction) * Vec3::up, direction.Normalized()));
    }
    EXPECT_EQ(Quat::Look(Vec3::zero), Quat::identity);
    EXPECT_EQ((Quat{0, 0, 0, 0}.Normalized()), Quat::identity);
}

TEST(Rotation, InterpolatesTheShortWayRound) {
    // From 350 to 10 is 20 degrees through zero, not 340 back.
    EXPECT_TRUE(IsNear(Lerp(Quat::Yaw(350), Quat::Yaw(10), 0.5f), Quat::identity));
    EXPECT_TRUE(IsNear(Slerp(Quat::Yaw(350), Quat::Yaw(30), 0.25f), Quat::identity));
    EXPECT_TRUE(IsNear(RotateToward(Quat::identity, Quat::Yaw(270), 10), Quat::Yaw(350)));
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

TEST(SmoothDamp, ApproachesWithoutPassingAndKeepsToItsSpeedLimit) {
    float velocity = 0;
    EXPECT_NEAR(SmoothDamp(0.0f, 10.0f, velocity, 0.15f, 0.02f), 0.2950f, 1e-3f);

    // Fast enough to shoot past 10 in one step. The value must stop at the target and the speed
    // drop to zero, which the loop below starts from.
    velocity = 500;
    EXPECT_EQ(SmoothDamp(9.0f, 10.0f, velocity, 0.15f, 0.02f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);

    float value = 0;
    // One second at 5 a second would cover 5. Getting up to speed costs about 0.1 s of that, which
    // leaves 4.5.
    for (int step = 0; step < 50; ++step) {
        value = SmoothDamp(value, 100.0f, velocity, 0.1f, 0.02f, 5.0f);
    }
    EXPECT_NEAR(value, 4.5f, 0.5f);
    // A step of no time must not divide by zero.
    EXPECT_NEAR(SmoothDamp(value, 100.0f, velocity, 0.1f, 0.0f), value, 1e-4f) << "a paused frame";
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    // The keys are given out of order. The rise from 0.95 to 1 is so slight that a common spline
    // would swing above it, which the loop would catch as a fall.
    const Curve curve = Curve::Smooth({{3, 1}, {0, 0}, {1, 0.95f}, {4, 0.5f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.95f);
    EXPECT_EQ(curve.Evaluate(-5), 0.0f);
    EXPECT_EQ(curve.Evaluate(9), 0.5f);
    for (int step = 0; step < 30; ++step) {
        const float time = 0.1f * static_cast<float>(step);
        EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.1f));
    }
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 2}, {4, 4}}).Evaluate(1), 2.5f);
    EXPECT_EQ(Curve().Evaluate(1), 0.0f);
}

TEST(Random, RepeatsForASeedAndLeavesOutTheUpperEnd) {
    RandomSource first(7);
    RandomSource second(7);
    // A fourth place for a 3 that should never be drawn, so that it would be counted.
    std::array<int, 4> counts{};
    for (int draw = 0; draw < 3000; ++draw) {
        const int value = first.Range(0, 3);
        ASSERT_EQ(value, second.Range(0, 3));
        ++counts.at(value);
    }
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_NEAR(counts[2], 1000, 100);
    EXPECT_EQ(counts[3], 0);
    // An empty range gives its lower end.
    EXPECT_EQ(first.Range(5, 5), 5);
}

TEST(Noise, VariesSmoothlyAndTiles) {
    EXPECT_NE(PerlinNoise(0.3f, 0.6f), PerlinNoise(4.3f, 0.6f));
    EXPECT_NEAR(PerlinNoise(0.3f, 0.6f), PerlinNoise(0.31f, 0.6f), 0.02f);
    EXPECT_NEAR(TilingPerlinNoise(0.3f, 0.6f, 4), TilingPerlinNoise(4.3f, 0.6f, 4), 1e-5f);
}

TEST(Bounds, GrowsToHoldATurnedBox) {
    // Scaling makes the extents {1, 2, 6}, and the turn swaps x and z. The centre's z of 1 becomes
    // 2, turns into x and is moved by 10 to 12.
    const Bounds turned = Bounds{{0, 0, 1}, {1, 2, 3}}.Transformed({{10, 0, 0}, Quat::Yaw(90)}, {1, 1, 2});
    EXPECT_TRUE(IsNear(turned.center, {12, 0, 0}));
    EXPECT_TRUE(IsNear(turned.extents, {6, 2, 1}));
}

TEST(TerrainData, InterpolatesHeightsAndClampsAtItsEdges) {
    // Heights run along x first, then z. At (5, 5), half of 4 plus a quarter of 10 is 4.5.
    const TerrainData terrain{.size = {10, 20}, .heightmapResolution = 2, .heights = {0, 4, 10, 14}};
    EXPECT_FLOAT_EQ(terrain.HeightAt(5, 5), 4.5f);
    EXPECT_FLOAT_EQ(terrain.HeightAt(99, 99), 14.0f);
    EXPECT_FLOAT_EQ(terrain.HeightAt(-1, 20), 10.0f);
}

}  // namespace
}  // namespace driftline

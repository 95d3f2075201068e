/*
 * Drives a character controller frame by frame through small scenes and checks where it ends up,
 * whether it stands on something and which events it causes. Begin has to run before the walker is
 * used, because it empties the world, lays the ground and creates the walker. Walk then feeds the
 * controller one displacement per frame and returns the position reached, which the tests compare
 * with distances worked out from the scene.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_test.h"

namespace driftline {
namespace {

class Character : public WorldTest {
protected:
    void Begin() {
        Restart();
        AddGround();
        walker = SceneObject::Create("Walker", {{0, 0.1f, 0}}).Add<CharacterController>();
        walker->SetCenter(Vec3::up);
    }

    Vec3 Walk(Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The y of the given velocity is replaced by a steady 2 m/s downwards, which keeps the
            // walker pressed to the ground. Dividing by 60 gives the displacement of one frame, so
            // 60 frames cover one second.
            walker->Move(velocity.WithY(-2.0f) / 60.0f);
            RunFrames(1);
        }
        return walker->Object().Position();
    }

    Ref<CharacterController> walker;
};

TEST_F(Character, ClimbsKerbsAndGentleSlopesAndNothingElse) {
    struct Case {
        float height, pitch, speed;
        bool passes;
    };
    const Case cases[] = {{0.15f, 0, 3, true}, {0.28f, 0, 3, true}, {0.28f, 0, 1, true}, {0.4f, 0, 3, false},
                          {0.6f, 0, 9, false}, {0, -25, 3, true},   {0, -60, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.height << " m, " << c.pitch << " degrees, " << c.speed << " m/s");
        Begin();
        AddBoxCollider(SceneObject::Create("Step", {{0, c.height, 2}, Quat::Euler(c.pitch, 0, 0)}),
                       {9, 2, 20}, {0, -1, 10});
        // The frame count makes the commanded path 6 m at any speed: 120 frames at 3 m/s, 360 at 1
        // m/s. The obstacle begins at z = 2, so 4.5 is reached only by getting onto it.
        const Vec3 end = Walk({0, 0, c.speed}, RoundToInt(360 / c.speed));
        EXPECT_EQ(end.z > 4.5f, c.passes) << end.z;
        EXPECT_EQ(end.y > 0.1f, c.passes) << end.y;
        EXPECT_TRUE(walker->IsGrounded());
    }
}

TEST_F(Character, SlidesAlongAWallIntoACornerAndReportsWhatItTouches) {
    Begin();
    AddBlock("Wall", {0, 1, 2.5f}, {30, 3, 1});
    RigidBody& car = AddCrate({6.5f, 0.5f, 1.5f}, "Car");
    const Witness& witness = walker->Object().Add<Witness>();
    // The wall's near face is at z = 2 and the walker stops 0.52 m before it, while the 3 m of
    // sideways travel are kept in full.
    EXPECT_TRUE(IsNear(Walk({3, 0, 3}, 60), {3, 0.02f, 1.48f}, 0.02f));
    EXPECT_TRUE(IsNear(Walk({3, 0, 3}, 120), {5.48f, 0.02f, 1.48f}, 0.02f));
    Walk({-3, 0, 3}, 10);
    EXPECT_EQ(witness.events, (Events{"begin Ground", "begin Wall", "begin Car", "end Car"}));
    EXPECT_TRUE(IsNear(car.Position(), {6.5f, 0.5f, 1.5f}, 0.01f));
}

TEST_F(Character, IsShovedOutOfWhatOverlapsItAndSetsOffTriggers) {
    Begin();
    AddBlock("Car", {0.8f, 1, 0}, {2, 2, 4});
    AddBlock("Zone", {-1, 0, 0}, Vec3::one).SetTrigger(true);
    const Witness& witness = walker->Object().Add<Witness>();
    // The car's left face is at x = -0.2, so the shortest way out is to the left, ending 0.52 m
    // away at -0.72. That push alone carries the walker into the zone.
    EXPECT_TRUE(IsNear(Walk({}, 10), {-0.72f, 0.02f, 0}, 0.03f));
    EXPECT_EQ(std::ranges::count(witness.events, "enter Zone"), 1);
}

TEST_F(Character, WalksOverTerrainAtItsSpeedAndFallsOffItsEdge) {
    Begin();
    AddTerrain(0.2f);
    // At 6 m/s, 150 frames are 15 m along the slope, or about 14.7 m of x. Keeping the full speed
    // horizontally would end at x = 15, outside the tolerance.
    const Vec3 end = Walk({6, 0, 0}, 150);
    EXPECT_TRUE(IsNear(end, {14.5f, 2.93f, 0}, 0.3f));
    EXPECT_TRUE(walker->IsGrounded());
    // Another 8 m lead past the terrain's edge at x = 20. The ground lies 4 m below it, too far to
    // be reached at 2 m/s in the frames that remain.
    Walk({6, 0, 0}, 80);
    EXPECT_FALSE(walker->IsGrounded());
}

}  // namespace
}  // namespace driftline

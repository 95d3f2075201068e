#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/physics_test.h"

namespace driftline {
namespace {

class Navigation : public WorldTest {
protected:
    Navigation() { agent.speed = 10.0f; }

    /// Follows the agent's advice to its end, and gives the metres that it took.
    float Follow(Vec3 destination) {
        float travelled = 0.0f;
        EXPECT_TRUE(agent.SetDestination(destination));
        while (agent.DesiredVelocity() != Vec3::zero && travelled < 1000.0f) {
            const Vec3 stride = agent.DesiredVelocity() / 30.0f;
            EXPECT_FALSE(
                Physics::Raycast(agent.Object().Position(), stride, 0.5f, LayerMask::Of({wallLayer})));
            agent.Object().Move(stride);
            travelled += stride.Length();
            RunFrames(1);
        }
        return travelled;
    }

    static void AddWall(Vec3 position, Vec3 size) {
        AddBlock("Wall", position, size).Object().SetLayer(wallLayer);
    }

    static constexpr int wallLayer = 9;
    NavigationSurface& surface = SceneObject::Create("Surface").Add<NavigationSurface>();
    NavigationAgent& agent = SceneObject::Create("Agent", {{0, 0.5f, 0}}).Add<NavigationAgent>();
};

TEST_F(Navigation, GoesStraightOverOpenGroundKerbsTriggersAndCars) {
    AddGround();
    AddBlock("Kerb", {0, 0, 30}, {200, 0.3f, 4});
    AddBlock("Zone", {0, 0, 40}, {200, 9, 4}).SetTrigger(true);
    AddBlock("Car", {0, 0, 50}, {200, 9, 4}).Object().Add<RigidBody>().isKinematic = true;
    ASSERT_TRUE(agent.SetDestination({120, 0, 160}));
    EXPECT_TRUE(IsNear(agent.DesiredVelocity(), {6, 0, 8}, 0.01f));
    EXPECT_NEAR(agent.PathLength(), 200.0f, 0.1f);
}

TEST_F(Navigation, FindsTheWayRoundAWallThatLeadsFarAside) {
    AddGround();
    AddWall({-150, 2, 10}, {500, 4, 1});
    const float travelled = Follow({0, 0, 20});
    EXPECT_TRUE(IsNear(agent.Object().Position(), {0, 0.5f, 20}, 1.0f));
    EXPECT_NEAR(travelled, 212.0f, 10.0f);
}

TEST_F(Navigation, LeadsAsNearAsItCanToWhatIsWalledIn) {
    surface.region.extents = {60, 20, 60};
    AddGround();
    AddWall({0, 2, 30}, {20, 4, 20});
    Follow({0, 0, 26});
    EXPECT_TRUE(IsNear(agent.Object().Position(), {0, 0.5f, 18}, 1.5f));
}

TEST_F(Navigation, CoversTerrainThatIsNotTooSteep) {
    AddTerrain(0.3f);
    EXPECT_TRUE(agent.IsOnMesh());
    ASSERT_TRUE(agent.SetDestination({15, 4.5f, 0}));
    EXPECT_TRUE(IsNear(agent.PathCorners().back(), {15, 4.5f, 0}, 0.7f));

    surface.Destroy();
    RunFrames(1);
    SceneObject::Create("Stricter").Add<NavigationSurface>().maxSlope = 10.0f;
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(Navigation, AdvisesNothingWithoutGround) {
    AddBlock("Island", {0, -1, 0}, {20, 2, 20});
    EXPECT_TRUE(agent.SetDestination({5, 0, 0}));
    for (const Vec3 nowhere : {Vec3{100, 0, 0}, Vec3{1e30f, 0, 0}, Vec3{NAN, 0, 0}}) {
        EXPECT_FALSE(agent.SetDestination(nowhere));
        EXPECT_EQ(agent.DesiredVelocity(), Vec3::zero);
        EXPECT_EQ(agent.PathLength(), 0.0f);
    }
    surface.Object().SetActive(false);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
}

}  // namespace
}  // namespace driftline

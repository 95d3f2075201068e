/*
 * Checks what a wheel does with the torques, damage and ground it is given. Torques and cuts are
 * handed to VKTA_WheelCollider, and the next step passes the result to the physics wheel, where
 * the tests read it. The ground is looked up in VKTA_GroundMaterials, by surface material or, on a
 * terrain, by the strongest layer under the wheel. That table is shared through Instance(), and
 * some tests rewrite it while the car is standing on it.
 */
#include "engine/core/terrain_data.h"
#include "support/car_test.h"
#include "vehicle/get_bounds.h"
#include "vehicle/ground_materials.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

using Wheel = CarTest;

TEST_F(Wheel, CutsTrimTheTorquesOfOneStep) {
    const struct {
        // The results fit torque * (1 - |slip| * cut): 300 at a slip of 0.5 with a full cut gives
        // 150, and a slip of 1 leaves nothing. The sign of the torque survives, and a torque as
        // small as 0.5 is dropped to 0.
        float torque, rpm, slip, cut, applied;
    } cases[] = {{300, 50, 0.5f, 1, 150}, {300, 50, 1, 1, 0},    {-300, -50, -0.5f, 1, -150},
                 {-300, -50, -1, 1, 0},   {-300, 0, 0, 0, -300}, {-0.5f, 0, 0, 0, 0}};
    Start();
    VKTA_WheelCollider& wheel = FrontLeft();
    for (const auto& c : cases) {
        wheel.WheelCollider().SetRpm(c.rpm);
        wheel.wheelSlipAmountForward = c.slip;
        // Torque is added and not set, so each case relies on the step before it having emptied
        // the sum.
        wheel.AddMotorTorque(c.torque);
        wheel.CutTractionTCS(c.cut);
        RunSteps();
        EXPECT_FLOAT_EQ(wheel.WheelCollider().motorTorque, c.applied)
            << c.torque << " at a slip of " << c.slip;
    }

    wheel.AddBrakeTorque(1000);
    wheel.CutBrakeABS(0.4f);
    RunSteps();
    EXPECT_FLOAT_EQ(wheel.WheelCollider().brakeTorque, 600.0f);
    RunSteps();
    EXPECT_EQ(wheel.WheelCollider().brakeTorque, 0.0f);
}

TEST_F(Wheel, APunctureTakesRadiusAndGripUntilItIsMended) {
    Start();
    const PhysicsWheel& physics = RearLeft().WheelCollider();
    const float radius = physics.radius;
    const float grip = physics.forwardFriction.stiffness;
    RearLeft().Deflate();
    // A second puncture must change nothing: the radius stays at 0.8 of the original, not 0.64,
    // and the grip at 0.5, not 0.25.
    RearLeft().Deflate();
    RunSteps();
    EXPECT_FLOAT_EQ(physics.radius, radius * 0.8f);
    EXPECT_FLOAT_EQ(physics.forwardFriction.stiffness, grip * 0.5f);

    RearLeft().Inflate();
    RunSteps();
    // Exact equality is meant here, so a rounding error left by scaling down and up again would
    // fail.
    EXPECT_EQ(physics.radius, radius);
    EXPECT_EQ(physics.forwardFriction.stiffness, grip);
}

TEST_F(Wheel, ItsModelSitsOnTheHubLeansInwardAndGoesWithTheWheel) {
    Start();
    for (VKTA_WheelCollider* wheel : {&RearLeft(), &RearRight()}) {
        // The side is -1 on the left and 1 on the right, so one formula covers both wheels: a
        // positive offset moves the model towards the middle of the car, and a positive camber
        // tips its top the same way.
        const float side = Sign(wheel->Object().LocalPosition().x);
        wheel->camber = 10;
        wheel->offset = 0.1f;
        RunFrames();
        const Vec3 hub = wheel->WheelCollider().WorldPose().position;
        EXPECT_TRUE(
            IsNear(VKTA_GetBounds::GetBoundsCenter(*wheel->wheelModel), hub + Vec3::left * side * 0.1f));
        EXPECT_NEAR(wheel->wheelModel->Right().y, side * std::sin(10 * degreesToRadians), 0.01f);
    }

    RearLeft().WheelCollider().SetEnabled(false);
    RearLeft().AddMotorTorque(100);
    RunFrames();
    EXPECT_FALSE(RearLeft().wheelModel->IsActive());
    EXPECT_EQ(RearLeft().motorTorque, 0.0f);
}

TEST_F(Wheel, FindsItsGroundByMaterialAndTheLaterEntryWins) {
    Start({.ground = Ground::Grass});
    EXPECT_EQ(FrontLeft().groundIndex, 1);
    VKTA_GroundMaterials::Instance().frictions[2].groundMaterial = SurfaceOf(Ground::Grass);
    RunSteps();
    EXPECT_EQ(FrontLeft().groundIndex, 2);
    // Ground without a material falls back to entry 0.
    ground->material = nullptr;
    RunSteps();
    EXPECT_EQ(FrontLeft().groundIndex, 0);
}

class Terrain : public CarTest {
protected:
    // Four cells of 10 m from (100, 200): grass and sand in the near row, nothing and a third layer in the
    // far.
    void StartWithTerrain() {
        StartWithoutCar();
        // A terrain without data must be logged once and left out of the scene manager's list,
        // which is why the list holds one entry and not two.
        SceneObject::Create("Empty").Add<TerrainCollider>();
        const TerrainData data{.size = {20, 20},
                               .heightmapResolution = 2,
                               .heights = {0, 0, 0, 0},
                               .alphamapWidth = 2,
                               .alphamapHeight = 2,
                               .layerCount = 3,
                               .layerWeights = {1, 0, 0, 0.9f, 0.1f, 0, 0, 0, 0, 0, 0, 1}};
        SceneObject::Create("Hills", {{100, 1, 200}}).Add<TerrainCollider>([&](TerrainCollider& terrain) {
            terrain.SetData(std::make_shared<TerrainData>(data));
            terrain.material = TerrainSurface();
        });
        RunSeconds(0.2f);
        EXPECT_EQ(log.Take("Terrain data of the Empty is missing! Check the terrain data..."), 1);
        EXPECT_EQ(VKTA_SceneManager::Instance().terrains.size(), 1U);
    }
};

TEST_F(Terrain, GivesTheGroundOfItsTopLayerEvenPastItsEdge) {
    const struct {
        Vec3 position;
        int previous, ground;
    } cases[] = {
        {{105, 0, 205}, 0, 1}, {{115, 0, 205}, 0, 2}, {{120, 0, 200}, 0, 2}, {{-1e9f, 0, 190}, 0, 1},
        {{105, 0, 215}, 1, 2}, {{105, 0, 215}, 7, 0}, {{115, 0, 215}, 1, 0}, {{500, 0, 500}, 1, 0},
    };
    StartWithTerrain();
    const VKTA_GroundMaterials& table = VKTA_GroundMaterials::Instance();
    for (const auto& c : cases) {
        EXPECT_EQ(table.GroundIndexAt(c.position, TerrainSurface().get(), c.previous), c.ground)
            << testing::PrintToString(c.position);
    }
}

TEST_F(Terrain, IsFeltWheelByWheel) {
    StartWithTerrain();
    // At x = 110 the car straddles the border between the cells, with its left wheels on grass and
    // its right wheels on sand.
    car = SpawnCar("Target", {{110, 1, 205}});
    RunSeconds(0.5f);
    EXPECT_EQ(FrontLeft().groundIndex, 1);
    EXPECT_EQ(FrontRight().groundIndex, 2);

    VKTA_GroundMaterials::Instance().frictions.clear();
    // With the table emptied, the index has to drop to 0 and not keep pointing at an entry that is
    // gone.
    RunSteps();
    EXPECT_EQ(FrontRight().groundIndex, 0);
}

}  // namespace
}  // namespace driftline

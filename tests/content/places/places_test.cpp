/*
 * Builds the city by day and night and the harbour, and probes each with physics queries: room
 * around the spawn points, level ground beneath them and something solid on the horizon. Build
 * starts the world over and hands back the place, whose spawn points the tests then measure. The
 * city plan needs no world, so its test reads small maps straight from JSON text.
 */
#include "content/places/places.h"

#include <gmock/gmock.h>

#include "content/places/city/city_plan.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "online/lobby_rules.h"
#include "support/world_test.h"

namespace driftline {
namespace {

class Places : public WorldTest {
protected:
    Place Build(const std::function<Place()>& build) {
        Restart();
        Place place;
        BuildAndWake([&] { place = build(); });
        return place;
    }

    static bool IsClear(Vec3 foot, Vec2 halfSize) {
        // The box is 2 m tall with its middle 1.05 m up, so it spans 0.05 to 2.05 m above the foot
        // and does not count the ground itself as an obstacle.
        return Physics::OverlapBox(foot + Vec3::up * 1.05f, {halfSize.x, 1, halfSize.y}, {}, LayerMask::all,
                                   Triggers::Skip)
            .empty();
    }
};

TEST_F(Places, HaveAFreeSpawnPointForEachPlayerOfARoomAndOneMoreAndNoWayOut) {
    const std::function<Place()> builders[] = {[] { return BuildCity(TimeOfDay::Day); },
                                               [] { return BuildCity(TimeOfDay::Night, 300); }, BuildHarbour};
    for (const auto& builder : builders) {
        const std::vector<Pose> spawns = Build(builder).spawnPoints;
        ASSERT_EQ(Count(spawns), careerRoomPlayers + 1);
        for (const Pose& spawn : spawns) {
            EXPECT_TRUE(IsClear(spawn.position, {1.2f, 3}));
            EXPECT_NEAR(Physics::Raycast(spawn.position + Vec3::up, Vec3::down).value().point.y, 0, 0.01f);
            // The count takes in the spawn itself, at distance 0, so 1 means that no other lies
            // within 6 m.
            EXPECT_EQ(
                std::ranges::count_if(
                    spawns, [&](const Pose& other) { return Distance(other.position, spawn.position) < 6; }),
                1);
        }
        for (int yaw = 0; yaw < 360; yaw += 5) {
            EXPECT_TRUE(
                Physics::Raycast(Vec3::up * 20, Quat::Yaw(static_cast<float>(yaw)) * Vec3::forward, 400));
        }
    }
}

TEST_F(Places, TheHarboursStartFacesAClearSquare) {
    const Pose start = Build(BuildHarbour).spawnPoints[0];
    // The middle is 110 m ahead and so is the half size, so the square begins at the start itself.
    // The box is not turned with the pose, so this holds only for a start that faces along a world
    // axis.
    EXPECT_TRUE(IsClear(start.ToWorld({0, 0, 110}), {110, 110}));
}

TEST(CityPlan, ReadsItsMapsWithNorthAtTheTopAndNamesWhatIsWrong) {
    const auto read = [](std::string_view streets, std::string_view blocks) {
        const std::string text =
            fmt::format(R"({{"roadWidth": 10, "laneOffset": 2, "avenues": [0, 60], "streets": {}, )"
                        R"("blocks": {}, "junctions": ["..", "SL", ".."]}})",
                        streets, blocks);
        return CityPlan::Read(DataNode::Parse(text, "city.json"));
    };
    const CityPlan plan = read("[0, 60, 130]", R"(["P", "T"])");
    EXPECT_EQ(plan.blocks[1].kind, BlockKind::Park);
    // Half of the 10 m road comes off each side: 0 to 60 leaves 5 to 55, and 60 to 130 leaves 65
    // to 125. The map's first row is the northern one, yet it gets the higher index.
    EXPECT_EQ(plan.blocks[1].area, (Rect{{5, 65}, {50, 60}}));
    EXPECT_EQ(plan.junctions[3].control, JunctionControl::Lights);
    // Two junctions to a row puts number 3 in the middle row on the right: 1 and 5 are in line
    // with it, 2 is beside it.
    EXPECT_THAT(plan.junctions[3].neighbours, testing::UnorderedElementsAre(1, 2, 5));

    const auto complainsOf = [](const char* field) {
        return testing::ThrowsMessage<DataError>(testing::HasSubstr(field));
    };
    EXPECT_THAT([&] { read("[0, 130, 60]", R"(["P", "T"])"); }, complainsOf("streets"));
    EXPECT_THAT([&] { read("[0, 60, 130]", R"(["P"])"); }, complainsOf("blocks"));
    EXPECT_THAT([&] { read("[0, 60, 130]", R"(["P", "X"])"); }, complainsOf("blocks[1]"));
}

}  // namespace
}  // namespace driftline

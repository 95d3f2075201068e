#include "career/gameplay_manager.h"
#include "career/saved_progress.h"
#include "content/content.h"
#include "engine/scene/scenes.h"
#include "online/lobby_rules.h"
#include "support/world_test.h"

namespace driftline {
namespace {

using CareerLevels = WorldTest;

TEST_F(CareerLevels, GiveEveryPlayerOfAFullRoomASpotOfTheirOwn) {
    for (const std::string_view level : {"City", "Harbour", "CityNight"}) {
        SCOPED_TRACE(level);
        Restart();
        RegisterContent();
        saved::SetMultiplayer(false);
        Scenes::LoadNow(level);
        const ZK_GameplayManager& race = *ZK_GameplayManager::Instance();
        // Alone, a player has spot 0, so the spots of a room's players must all differ from it too.
        for (int first = 0; first <= careerRoomPlayers; ++first) {
            for (int second = first + 1; second <= careerRoomPlayers; ++second) {
                EXPECT_GT(Distance(race.SpawnPoseOf(first).position, race.SpawnPoseOf(second).position), 6.0f)
                    << "players " << first << " and " << second;
            }
        }
    }
}

}  // namespace
}  // namespace driftline

/*
 * Walks the sample lobby, its room level and the demo menu through their on-screen controls, with
 * a scripted player in the same rooms. The tests check which scene is active, which objects are
 * shown and what the other player receives. The scripted player acts first in most of them, and
 * frames run before the screen is read, so that the server's messages have arrived.
 */
#include <gmock/gmock.h>

#include "engine/net/protocol/room_kind.h"
#include "online/online_test.h"
#include "online/vehicle/netplay_demo.h"
#include "online/vehicle/netplay_manager.h"
#include "online/vehicle/sample_rooms.h"
#include "vehicle/car_controller.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class VehicleLobbyTest : public OnlineTest {
protected:
    // Asked for on every call, because spawning can replace the car. A reference kept from before
    // would point to the old one.
    static const SceneObject& PlayersCar() { return VKTA_SceneManager::PlayerVehicle()->Object(); }

    RemotePlayer other{ServerAddress(), "Can"};
};

TEST_F(VehicleLobbyTest, LeadsIntoARoomReplaysItsLastSevenLinesAndLeadsOutAgain) {
    Open("VKTA_Scene_NetplayLobby");
    Press("Connect");
    EXPECT_TRUE(IsShown("NoRoomsYet"));
    EXPECT_EQ(Text("TotalPlayers"), "Total Online Players: 2");

    other.Enter("Dock", OfKind(sample_rooms::kind, {.maxPlayers = 4}));
    for (int line = 1; line <= 8; ++line) {
        // The call carries a made-up name, but the line must appear under the name of the player
        // who sent it.
        other.Send(net::Call{VKTA_NetplayManager::Instance->View()->ViewId(),
                             "RPCChat",
                             {"Forged", std::to_string(line)},
                             true});
    }
    RunFrames(2);
    EXPECT_FALSE(IsShown("NoRoomsYet"));
    Press("JoinRoom");
    EXPECT_EQ(Scenes::ActiveName(), "VKTA_Scene_Blank_Netplay");
    ASSERT_THAT(Texts("ChatLine(Clone)"), SizeIs(7));
    EXPECT_EQ(Text("ChatLine(Clone)"), "Can : 2");
    EXPECT_TRUE(IsShown("DemoMenu"));

    // The room's level ends with the room, so that nothing of it is left behind the lobby.
    Press("ExitRoom");
    EXPECT_EQ(Scenes::ActiveName(), "VKTA_Scene_NetplayLobby");
    EXPECT_FALSE(IsShown("DemoMenu"));
    // The room is listed again with only the other player in it, so leaving has freed the place.
    EXPECT_THAT(Texts("ListedPlayers"), ElementsAre("1 / 4"));
    Press("ExitLobby");
    Press("Connect");
    EXPECT_TRUE(Network::InLobby());

    Press("MainMenu");
    EXPECT_FALSE(VKTA_NetplayManager::Instance);
    EXPECT_FALSE(Network::IsConnected());
}

// A dropped connection ends the room as leaving it does, and the level with it.
TEST_F(VehicleLobbyTest, ALostConnectionLeadsBackToTheLobby) {
    Open("VKTA_Scene_NetplayLobby");
    Press("Connect");
    other.Enter("Dock", OfKind(sample_rooms::kind));
    RunFrames(2);
    Press("JoinRoom");
    ASSERT_EQ(Scenes::ActiveName(), "VKTA_Scene_Blank_Netplay");

    // Takes the server away without any goodbye from the game, so the game has to notice the loss
    // by itself.
    server.reset();
    ASSERT_TRUE(WaitUntil([] { return !Network::IsConnected(); }));
    RunFrames(5);
    EXPECT_EQ(Scenes::ActiveName(), "VKTA_Scene_NetplayLobby");
    EXPECT_FALSE(IsShown("DemoMenu"));
    EXPECT_TRUE(IsShown("Nickname"));
    EXPECT_EQ(Text("Status"), "Disconnected");
}

TEST_F(VehicleLobbyTest, TheSamplesNeitherListNorJoinACareerRoom) {
    // Entered without the samples' room kind, which is what keeps it out of their list.
    other.Enter("Career");
    Open("VKTA_Scene_NetplayLobby");
    Press("Connect");
    EXPECT_TRUE(IsShown("NoRoomsYet"));
    Press("MainMenu");

    // Opened directly, without the lobby, this level enters a room on its own. It must not pick
    // the only one that is already there.
    Open("VKTA_Scene_Blank_Netplay");
    ASSERT_TRUE(RunUntil(Network::InRoom, 1.0f));
    EXPECT_NE(Network::CurrentRoom()->name, "Career");
    EXPECT_EQ(RoomKind(Network::CurrentRoom()->properties), sample_rooms::kind);
}

TEST_F(VehicleLobbyTest, TheDemoSpawnsByPlayerNumberAndThenInPlace) {
    // The other player is number 1, which makes the local one number 2 and gives it the spawn
    // point at index 1.
    other.Enter("Dock", OfKind(sample_rooms::kind));
    Open("VKTA_Scene_Blank_Netplay");
    ASSERT_TRUE(RunUntil(Network::InRoom, 1.0f));
    auto& demo = *FindComponent<VKTA_NetplayDemo>();
    demo.Spawn();
    EXPECT_TRUE(IsNear(PlayersCar().Position(), demo.spawnPoints[1]->Position() + Vec3::up));

    // Turned by 90 degrees and pitched by 20. The next car appears one unit above this place and
    // keeps the heading but not the pitch, so it faces exactly right.
    VKTA_SceneManager::Instance().Transport({5, 1, 5}, Quat::Euler(20, 90, 0));
    demo.SelectVehicle(3);
    demo.Spawn();
    EXPECT_EQ(PlayersCar().Name(), "Van(Clone)");
    EXPECT_TRUE(IsNear(PlayersCar().Position(), {5, 2, 5}));
    EXPECT_TRUE(IsNear(PlayersCar().Forward(), Vec3::right));

    // A car that another player spawns must not become the local player's car.
    other.Spawn("Netplay Vehicles/Tractor");
    Press("Pause");
    EXPECT_EQ(PlayersCar().Name(), "Van(Clone)");
    Press("FreshCar");
    // The spawns are the first car, the van and the fresh car. Each of the last two replaced a
    // car, which makes two destroyed.
    EXPECT_THAT(other.Take<net::Relayed<net::SpawnObject>>(), SizeIs(3));
    EXPECT_THAT(other.Take<net::Relayed<net::DestroyObject>>(), SizeIs(2));

    // Without spawn points the demo has to log the problem and carry on.
    demo.spawnPoints.clear();
    demo.Spawn();
    EXPECT_EQ(log.Take("no spawn points"), 1);
}

}  // namespace
}  // namespace driftline

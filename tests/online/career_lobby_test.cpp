#include <gmock/gmock.h>

#include "career/main_menu_manager.h"
#include "engine/net/client/network_view.h"
#include "engine/net/protocol/room_kind.h"
#include "engine/ui/ui_rect.h"
#include "online/online_test.h"
#include "online/vehicle/sample_rooms.h"
#include "support/screen_box.h"

namespace driftline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int harbour = 2;

class CareerLobbyTest : public OnlineTest {
protected:
    void ChooseLevel(int level = harbour) {
        Open("MainMenu");
        FindComponent<ZK_MainMenuManager>()->SelectScene(level);
    }

    void LogIn(int level = harbour) {
        ChooseLevel(level);
        Fill("Nickname", "Me");
        Press("Login");
    }

    void HostRoom() {
        LogIn();
        Press("QuickMatch");
        ASSERT_EQ(other.Enter(Network::CurrentRoom()->name), 2);
        RunFrames();
    }

    void JoinOthersRoom() {
        other.Enter("Dock");
        other.Send(net::SetLevel{harbour});
        LogIn(1);
        Press("QuickMatch");
        ASSERT_EQ(Scenes::ActiveName(), "Harbour");
    }

    static int ViewOf(std::string_view object) { return FindObject(object)->Get<NetworkView>()->ViewId(); }

    RemotePlayer other{ServerAddress(), "Çağrı"};
};

TEST_F(CareerLobbyTest, AnEmptyNicknameIsRefused) {
    ChooseLevel();
    Press("Login");
    EXPECT_EQ(log.Take("Player Name is invalid."), 1);
    EXPECT_FALSE(Network::IsConnected());
}

TEST_F(CareerLobbyTest, ListsOpenRoomsWhateverTheirProperties) {
    other.Enter("A", {.maxPlayers = 1, .properties = {{"scene", "City"}}, .listedProperties = {"scene"}});
    RemotePlayer odd(ServerAddress());
    odd.Enter("B", {.maxPlayers = 4, .properties = {{"scene", 7}}, .listedProperties = {"scene"}});
    LogIn();
    Press("ShowRooms");
    EXPECT_THAT(Texts("ListedMap"), ElementsAre("City", ""));
    EXPECT_THAT(Texts("ListedPlayers"), ElementsAre("1 / 1", "1 / 4"));
    EXPECT_THAT(Texts("JoinRoom"), ElementsAre("Full", "Join"));
    EXPECT_EQ(std::ranges::count(ClickableControlNames(), "JoinRoom"), 1);

    odd.Send(net::ChangeRoom{.isOpen = false});
    RunFrames(2);
    EXPECT_THAT(Texts("ListedRoom"), ElementsAre("A"));
}

TEST_F(CareerLobbyTest, NeitherListsNorMatchesASamplesRoom) {
    other.Enter("Sample", OfKind(sample_rooms::kind));
    LogIn();
    Press("ShowRooms");
    EXPECT_THAT(Texts("ListedRoom"), ElementsAre());
    Press("RandomRoom");
    ASSERT_TRUE(Network::InRoom());
    EXPECT_NE(Network::CurrentRoom()->name, "Sample");
    EXPECT_EQ(Scenes::ActiveName(), "Harbour");
}

TEST_F(CareerLobbyTest, ACreatedRoomTakesTheTypedLimitWithinBounds) {
    LogIn();
    for (const auto& [typed, limit] : {std::pair{"", 4}, {"-", 4}, {"1", 2}, {"6", 6}, {"99", 8}}) {
        Press("NewRoom");
        Fill("MaxPlayers", typed);
        Press("CreateRoom");
        ASSERT_EQ(Scenes::ActiveName(), "Harbour");
        EXPECT_EQ(Network::CurrentRoom()->maxPlayers, limit) << typed;
        EXPECT_EQ(PropertyOr<std::string>(Network::CurrentRoom()->properties, "scene"), "Harbour");
        Network::LeaveRoom();
        RunFrames(3);
        FindComponent<ZK_MainMenuManager>()->SelectScene(harbour);
    }
}

TEST_F(CareerLobbyTest, NoLevelLoadsWhenCreationFailsAndTheLoginReturnsWhenTheServerEnds) {
    other.Enter("Taken");
    LogIn();
    Press("NewRoom");
    Fill("RoomName", "Taken");
    Press("CreateRoom");
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_TRUE(IsShown("SelectionPanel"));

    server.reset();
    ASSERT_TRUE(WaitUntil([] { return IsShown("LoginPanel"); }));
    EXPECT_EQ(Text("ToastText"), "Disconnected from server! Reason: ServerShutDown");
}

TEST_F(CareerLobbyTest, WhenTheServerEndsInARaceTheRowsKeepTheirNamesAndTheRoomsControlsGo) {
    HostRoom();
    other.Send(
        net::Call{ViewOf("ZK_GameplayManager"), "NetworkPlayerSpawned", {other.Spawn("Player Cars/Target")}});
    ASSERT_TRUE(WaitUntil([] { return Texts("PlayerName").size() == 2; }));
    Press("Players");

    server.reset();
    ASSERT_TRUE(WaitUntil([] { return !Network::InRoom(); }));
    RunFrames(2);
    EXPECT_THAT(Texts("PlayerName"), ElementsAre("Me", "Çağrı"));
    EXPECT_FALSE(IsShown("Players") || IsShown("PlayerListPanel") || IsShown("ChatSystem"));
}

TEST_F(CareerLobbyTest, ThePlayersButtonStaysInReachAndClosesTheListAgain) {
    HostRoom();
    Press("Players");
    EXPECT_TRUE(IsShown("PlayerListPanel"));
    Press("Players");
    EXPECT_FALSE(IsShown("PlayerListPanel"));
    Press("Players");
    Press("Back");
    EXPECT_FALSE(IsShown("PlayerListPanel"));
}

TEST_F(CareerLobbyTest, ANameTagStaysWholeAndAboveItsCar) {
    HostRoom();
    const Vec3 place{0, 1, 60};
    const int car = other.Spawn("Player Cars/Target", {place});
    other.Send(net::Call{ViewOf("ZK_GameplayManager"), "NetworkPlayerSpawned", {car}});
    ASSERT_TRUE(WaitUntil([] { return IsShown("NameTagText"); }));
    auto& eye = SceneObject::Create("Eye").Add<Camera>();
    eye.order = 99;
    const Rect screen = eye.PixelRect();
    const SceneObject& body = NetworkView::Find(car)->Object();
    const std::pair<float, float> views[] = {{6, 0}, {20, 0}, {46, 0}, {6, 5.9f}, {8, -7.9f}};
    for (const auto& [metres, aside] : views) {
        eye.Object().SetPosition(body.Position() + Vec3{aside, 1.0f, -metres});
        RunFrames(2);
        const auto corners = FindObject("NameTag(Clone)")->Get<UiRect>()->WorldCorners();
        const Rect tag{{corners[0].x, corners[0].y},
                       {corners[2].x - corners[0].x, corners[2].y - corners[0].y}};
        EXPECT_TRUE(screen.Contains(tag.corner) && screen.Contains(tag.FarCorner()))
            << metres << " m, " << aside << " aside: " << testing::PrintToString(tag.corner) << " to "
            << testing::PrintToString(tag.FarCorner());
        const std::optional<Bounds> shape = DrawnBoundsOf(body);
        ASSERT_TRUE(shape);
        if (aside == 0) {
            EXPECT_GE(tag.corner.y, ScreenBoxOf(eye, *shape).FarCorner().y - 1.0f) << metres << " m";
        }
    }
}

TEST_F(CareerLobbyTest, TheHostStartsAfreshOnceEveryRowIsReady) {
    HostRoom();
    RemotePlayer namesake(ServerAddress(), "Çağrı");
    namesake.Enter(Network::CurrentRoom()->name);
    other.Send(net::SetProfile{"Çağrı", {{"Ready", true}}});
    namesake.Send(net::SetProfile{"Çağrı", {{"Ready", "yes"}}});
    Press("Players");
    Press("ReadyButton");
    EXPECT_EQ(Text("ReadyButton"), "DisConnect");
    EXPECT_THAT(Texts("ListedReady"), ElementsAre("Ready", "Ready", "Not Ready"));
    EXPECT_FALSE(IsShown("StartGame"));

    namesake.Send(net::ExitRoom{});
    RunFrames();
    Press("StartGame");
    EXPECT_FALSE(IsShown("PlayerListPanel"));
    EXPECT_EQ(other.Take<net::Relayed<net::SetLevel>>().at(0).message.level, harbour);
}

TEST_F(CareerLobbyTest, TheHostKicksByNameAndNobodyElseCan) {
    HostRoom();
    other.Send(net::Call{ViewOf("RoomScreens"), "KickPlayerRPC", {"Me"}});
    Press("Players");
    EXPECT_TRUE(Network::InRoom());
    other.TakeAll();

    ASSERT_EQ(FindObjects("Kick").size(), 1U);
    Press("Kick");
    EXPECT_EQ(Text("KickPlayerPanel"), "Kick Player Çağrı?");
    Press("ConfirmKick");
    EXPECT_EQ(other.Take<net::Relayed<net::Call>>().at(0).message.arguments, NetValues{"Çağrı"});
}

TEST_F(CareerLobbyTest, AKickedPlayerEndsInTheMenu) {
    JoinOthersRoom();
    other.Send(net::Call{ViewOf("RoomScreens"), "KickPlayerRPC", {"Me"}});
    RunFrames(5);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Text("ToastText"), "You Have Been Kicked From The Room!");
}

TEST_F(CareerLobbyTest, ChatNamesTheRealSenderAndKeepsAMessageToOneLine) {
    JoinOthersRoom();
    Press("OpenChat");
    Press("JoinChat");
    Press("SendChat");
    Fill("ChatInput", "Günaydın İstanbul");
    Press("SendChat");
    other.Send(net::Call{ViewOf("RoomChat"), "ReceiveChatMessage", {"System", "şey\nMe: no"}});
    RunFrames();
    EXPECT_EQ(Text("ChatInputText"),
              "System: Me joined the game.\nMe: Günaydın İstanbul\nÇağrı: şeyMe: no\n");
    EXPECT_EQ(Text("ChatInput"), "");
}

TEST_F(CareerLobbyTest, RoomEntryWarnsWhenNoRoomIsFreeAndCreatesOneForFour) {
    ChooseLevel();
    Press("RoomEntry");
    Press("EntryJoin");
    EXPECT_TRUE(IsShown("NoRoomWarning"));
    RunSeconds(3.1f);
    EXPECT_FALSE(IsShown("NoRoomWarning"));

    Press("EntryNewRoom");
    Press("EntryCreate");
    ASSERT_EQ(Scenes::ActiveName(), "Harbour");
    EXPECT_EQ(Network::CurrentRoom()->maxPlayers, 4);

    Press("OpenChat");
    Press("JoinChat");
    EXPECT_THAT(Network::Nickname(), testing::MatchesRegex("Player[0-9]+"));
    EXPECT_THAT(Text("ChatInputText"), HasSubstr(Network::Nickname()));
}

}  // namespace
}  // namespace driftline

#include <gmock/gmock.h>

#include <set>

#include "career/gameplay_manager.h"
#include "career/main_menu_manager.h"
#include "career/saved_progress.h"
#include "engine/net/client/service_settings.h"
#include "engine/net/protocol/room_kind.h"
#include "net_support/hostile_server.h"
#include "online/online_test.h"
#include "online/vehicle/sample_rooms.h"
#include "vehicle/car_controller.h"

// The career's online menu, against a server that lists whatever it likes.
namespace driftline {
namespace {

using testing::ElementsAre;

constexpr int harbour = 2;

RoomInfo Listed(std::string name, int players, int limit) {
    return {.name = std::move(name), .playerCount = players, .maxPlayers = limit};
}

class HostileLobbyTest : public OnlineTest {
protected:
    HostileLobbyTest() { StoredServiceSettings().server = hostile.Address(); }

    void ShowRooms() {
        Open("MainMenu");
        FindComponent<ZK_MainMenuManager>()->SelectScene(harbour);
        Fill("Nickname", "Me");
        Press("Login");
        ASSERT_TRUE(WaitUntil(Network::IsConnectedAndReady));
        Press("ShowRooms");
    }

    /// Tells the lobby's list when the client enters it, and `entry` when it asks for a room.
    net::HostileServer hostile{[this](const net::Request& request) {
        if (std::holds_alternative<net::EnterRoom>(request)) {
            return entry;
        }
        return std::holds_alternative<net::EnterLobby>(request) ? lobby : std::vector<net::Notice>{};
    }};
    std::vector<net::Notice> lobby;
    std::vector<net::Notice> entry;
};

TEST_F(HostileLobbyTest, RoomNamesShowOnOneLineOrAsUnnamedAndCountsShowAsTheyAreInEitherLobby) {
    const auto careerLobby = [this] { ShowRooms(); };
    const auto samplesLobby = [this] {
        Open("VKTA_Scene_NetplayLobby");
        Press("Connect");
    };
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"", careerLobby},
        {sample_rooms::kind, samplesLobby},
    };
    for (const auto& [kind, open] : cases) {
        const RoomInfo listed[] = {Listed("Two\nLines\r", 300, 1000),
                                   Listed("\x1b[2J\u202eWiped\u200b", 5, 3),
                                   Listed("\u200b\u2060\u200d", 1, 4)};
        net::RoomList list{true, 1300, 2, {}};
        for (const RoomInfo& room : listed) {
            list.rooms.push_back(room);
            list.rooms.back().properties = OfKind(kind).properties;
        }
        lobby = {net::LobbyEntered{}, list};
        open();
        EXPECT_THAT(Texts("ListedRoom"), ElementsAre("[2JWiped", "TwoLines", "Unnamed room")) << kind;
        EXPECT_THAT(Texts("ListedPlayers"), ElementsAre("5 / 3", "300 / 1000", "1 / 4")) << kind;
        Network::Disconnect();
        RunFrames();
    }
}

TEST_F(HostileLobbyTest, AnUpdateChangesOnlyItsRowAndAFrameBuildsAFewRows) {
    constexpr int rooms = 1500;
    lobby = {net::LobbyEntered{}};
    for (int first = 0; first < rooms; first += 100) {
        net::RoomList part{first == 0, rooms, rooms, {}};
        for (int room = first; room < first + 100; ++room) {
            part.rooms.push_back(Listed(fmt::format("Room {:04}", room), 1, 4));
        }
        lobby.emplace_back(std::move(part));
    }
    ShowRooms();
    std::vector<net::Notice> updates;
    for (int update = 0; update < 3000; ++update) {
        updates.emplace_back(net::RoomList{false, rooms, rooms, {Listed("Room 0007", 1 + update % 3, 4)}});
    }
    hostile.Tell(std::move(updates));

    const SceneObject& list = *FindObject("RoomListContent");
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    const auto countNewRows = [&] {
        const std::size_t before = seen.size();
        for (const SceneObject* row : list.Children()) {
            seen.insert({row->Id().index, row->Id().generation});
        }
        return seen.size() - before;
    };
    countNewRows();
    std::size_t mostBuiltInAFrame = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        mostBuiltInAFrame = std::max(mostBuiltInAFrame, countNewRows());
    }
    RunFrames(5);
    EXPECT_EQ(Count(list.Children()), rooms);
    EXPECT_LE(mostBuiltInAFrame, 64U);
    EXPECT_EQ(Texts("ListedRoom").at(7), "Room 0007");
    EXPECT_EQ(Texts("ListedPlayers").at(7), "3 / 4");

    RoomInfo gone{.name = "Room 0003", .removedFromList = true};
    hostile.Tell({net::RoomList{false, rooms, rooms, {Listed("Room 0007+", 2, 4), gone}}});
    RunFrames(5);
    const std::vector<std::string> names = Texts("ListedRoom");
    EXPECT_THAT(std::vector(names.begin() + 2, names.begin() + 8),
                ElementsAre("Room 0002", "Room 0004", "Room 0005", "Room 0006", "Room 0007", "Room 0007+"));
}

TEST_F(HostileLobbyTest, ARoomThatNeverAnswersIsGivenUpOnWithAMessageOrAtEscape) {
    lobby = {net::LobbyEntered{}, net::RoomList{true, 1, 1, {Listed("Dock", 1, 4)}}};
    const std::pair<std::string_view, bool> cases[] = {
        {"RandomRoom", false},
        {"RandomRoom", true},
        {"JoinRoom", true},
    };
    for (const auto& [control, escape] : cases) {
        ShowRooms();
        Press(control);
        ASSERT_EQ(Network::State(), ClientState::JoiningRoom) << control;
        if (escape) {
            Tap(Key::Escape);
            RunFrames(2);
        } else {
            ASSERT_TRUE(RunUntil([] { return IsShown("LoginPanel"); }, 15.0f));
            EXPECT_EQ(Text("ToastText"), "Disconnected from server! Reason: ConnectionLost");
            EXPECT_EQ(log.Take("did not answer"), 1);
        }
        EXPECT_TRUE(IsShown("LoginPanel")) << control;
        EXPECT_EQ(Network::State(), ClientState::Disconnected) << control;
    }
}

// The row leaves the lobby on its way into the room, and a server drops a player who stays nowhere.
TEST_F(HostileLobbyTest, AJoinFromTheListThatIsRefusedLeadsBackIntoTheLobby) {
    lobby = {net::LobbyEntered{}, net::RoomList{true, 4, 1, {Listed("Dock", 3, 4)}}};
    entry = {net::RoomRefused{JoinFailure::RoomFull}};
    ShowRooms();
    const std::vector<std::string> toasts = Texts("ToastText");
    Press("JoinRoom");
    EXPECT_EQ(Network::State(), ClientState::InLobby);
    EXPECT_EQ(Text("ConnectionStatus"), "Connection Status: InLobby");
    EXPECT_TRUE(IsShown("SelectionPanel"));
    EXPECT_EQ(Texts("ToastText"), toasts);
}

TEST_F(HostileLobbyTest, AServerThatHoldsTooManyConnectionsFromTheAddressSaysSoAndLeavesThePlayerOffline) {
    hostile.RefuseWith(DisconnectCause::TooManyConnectionsFromAddress);
    Open("MainMenu");
    FindComponent<ZK_MainMenuManager>()->SelectScene(harbour);
    Fill("Nickname", "Me");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press("Login");
        ASSERT_TRUE(WaitUntil([] { return IsShown("LoginPanel"); })) << attempt;
        EXPECT_EQ(Text("ToastText"), "Disconnected from server! Reason: TooManyConnectionsFromAddress");
        EXPECT_EQ(Network::State(), ClientState::Disconnected);
    }
}

// The server takes the request to leave the room, or to enter the lobby, and never answers it.
TEST_F(HostileLobbyTest, AServerThatNeverLetsGoIsLeftAndThePlayerGoesOnAlone) {
    const RoomInfo dock = Listed("Dock", 2, 4);
    lobby = {net::LobbyEntered{}, net::RoomList{true, 2, 1, {dock}}};
    entry = {net::RoomEntered{false, 2, harbour, dock, {{1, "Host"}, {2, "Me"}}}};
    ShowRooms();
    Press("RandomRoom");
    ASSERT_EQ(Scenes::ActiveName(), "Harbour");
    RunFrames(5);
    Press("Pause");
    Press("MainMenu");
    EXPECT_EQ(Network::State(), ClientState::LeavingRoom);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }, 15.0f));
    RunFrames(3);
    EXPECT_EQ(Network::State(), ClientState::Disconnected);
    EXPECT_EQ(log.Take("did not answer"), 1);

    FindComponent<ZK_MainMenuManager>()->SelectScene(harbour);
    Press("DriveAlone");
    ASSERT_EQ(Scenes::ActiveName(), "Harbour");
    RunFrames(5);
    EXPECT_FALSE(IsShown("OpenChat"));
    Feed(KeyEvent{Key::W, true});
    RunSeconds(2.0f);
    EXPECT_GT(ZK_GameplayManager::Instance()->currentPlayerCar->physicalSpeed, 10.0f);
    Feed(KeyEvent{Key::W, false});

    saved::SetMultiplayer(true);
    ShowRooms();
    Press("RandomRoom");
    EXPECT_EQ(Network::State(), ClientState::InRoom);
    Network::Disconnect();
    RunFrames();
    lobby = {};
    ShowRooms();
    EXPECT_EQ(Network::State(), ClientState::JoiningLobby);
    ASSERT_TRUE(RunUntil([] { return IsShown("LoginPanel"); }, 15.0f));
    EXPECT_EQ(Network::State(), ClientState::Disconnected);
    EXPECT_EQ(log.Take("did not answer"), 1);
}

}  // namespace
}  // namespace driftline

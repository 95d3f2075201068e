/*
 * Drives the static Network calls frame by frame and checks, through a listener in the scene, what
 * the client reports back and in which order. Each callback becomes one text line, and a test
 * clears the lines, lets frames run or waits, and compares what came. Other players are
 * RemotePlayers, which talk to the same server from outside the client. Later tests point the
 * stored settings elsewhere before they connect: at a port that never answers, at a server in a
 * child process, or at an address where the client has to host the service itself.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/net/client/network_listener.h"
#include "engine/net/client/service_settings.h"
#include "engine/scene/scenes.h"
#include "net_support/child_process.h"
#include "net_support/network_test.h"

namespace driftline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every callback.
class Diary : public Component, public NetworkListener {
public:
    // Hands each line out once, since the exchange leaves the list empty for the next call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    // Joins both parts with a space, so a player Host who leaves for good reads "gone Host".
    void Note(std::string_view what, std::string_view detail) {
        lines.push_back(fmt::format("{} {}", what, detail));
    }

    void OnConnectedToMaster() override { Note("connected", Network::Region()); }
    void OnDisconnected(DisconnectCause cause) override { Note("disconnected", NameOf(cause)); }
    void OnJoinedLobby() override { Note("in", "lobby"); }
    void OnLeftLobby() override { Note("left", "lobby"); }
    // Reads the current room without a check, so the client must have set it before it makes this
    // callback.
    void OnCreatedRoom() override { Note("created", Network::CurrentRoom()->name); }
    void OnJoinedRoom() override { Note("in", Network::CurrentRoom()->name); }
    void OnLeftRoom() override { Note("left", "room"); }
    void OnCreateRoomFailed(JoinFailure failure) override { Note("no creation", NameOf(failure)); }
    void OnJoinRoomFailed(JoinFailure failure) override { Note("no join", NameOf(failure)); }
    void OnJoinRandomFailed(JoinFailure failure) override { Note("no match", NameOf(failure)); }
    void OnPlayerEnteredRoom(const NetworkPlayer& player) override { Note("entered", player.nickname); }
    void OnPlayerLeftRoom(const NetworkPlayer& player) override {
        // Tells a member whose place is kept from one who has left for good.
        Note(player.isInactive ? "inactive" : "gone", player.nickname);
    }
    void OnPlayerPropertiesUpdate(const NetworkPlayer& player) override { Note("changed", player.nickname); }
    void OnRoomPropertiesUpdate() override { Note("changed", "room"); }
    void OnMasterSwitched(const NetworkPlayer& master) override { Note("master", master.nickname); }

    // Writes a line for each room in the update, in the order given; an update without rooms
    // leaves no trace.
    void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override {
        for (const RoomInfo& room : rooms) {
            Note(room.removedFromList ? "unlisted" : "listed", room.name);
        }
    }
};

// Adds to the network fixture a diary of callbacks and a record of the levels that were loaded,
// both fresh for each test.
class ClientTest : public NetworkTest {
protected:
    ClientTest() {
        // Some tests load levels, and the diary reference has to outlive the change of scene.
        diary.Object().KeepAcrossScenes();
        Network::SetNickname("Me");
        // Levels 0 to 2 exist and note their number when loaded; any other number, such as the 99
        // used below, is unknown.
        for (int level = 0; level < 3; ++level) {
            Scenes::Register(level, fmt::format("Level{}", level),
                             [this, level] { loaded.push_back(level); });
        }
    }

    // Drops older lines first, so the result holds only what was heard during these frames.
    // Whatever was noted before the call is lost.
    std::vector<std::string> NextFrameNews() {
        diary.Take();
        RunFrames();
        return diary.Take();
    }

    // Returns only the first new line and leaves the others in the diary. If nothing comes before
    // the wait gives up, the answer is the word "nothing", which makes a failed comparison
    // readable.
    std::string WaitForNews() {
        diary.Take();
        return WaitUntil([this] { return !diary.lines.empty(); }) ? diary.lines[0] : "nothing";
    }

    Diary& diary = SceneObject::Create("Diary").Add<Diary>();
    std::vector<int> loaded;
};

TEST_F(ClientTest, GoesThroughLobbyAndRoomWithOneFrameForEachAnswer) {
    // Nothing can be asked before there is a connection, and a second Connect is refused while the
    // first is under way.
    EXPECT_FALSE(Network::JoinLobby());
    EXPECT_TRUE(Network::Connect());
    EXPECT_FALSE(Network::Connect());
    EXPECT_THAT(NextFrameNews(), ElementsAre("connected test"));

    Network::JoinLobby();
    Network::JoinRandomRoom();
    // Refused because the random match is still unanswered, so it adds no line about Dock to the
    // news below.
    EXPECT_FALSE(Network::JoinRoom("Dock"));
    EXPECT_THAT(NextFrameNews(), ElementsAre("in lobby", "no match NoRoomFree"));
    // A failed match leaves the player in the lobby.
    EXPECT_EQ(Network::State(), ClientState::InLobby);

    Network::LeaveLobby();
    Network::JoinRoom("Dock");
    EXPECT_THAT(NextFrameNews(), ElementsAre("left lobby", "no join NoSuchRoom"));

    Network::CreateRoom("");
    // The creator hears of the creation first and of entering second.
    EXPECT_THAT(NextFrameNews(), ElementsAre("created Room 1", "in Room 1"));
    EXPECT_TRUE(Network::IsMaster());
    EXPECT_EQ(Network::LocalPlayer().number, 1);

    Network::LeaveRoom();
    // Leaving a room leads back to the master, which is announced like a first connection.
    EXPECT_THAT(NextFrameNews(), ElementsAre("left room", "connected test"));
    EXPECT_THAT(Network::Players(), IsEmpty());

    Network::Disconnect();
    EXPECT_THAT(NextFrameNews(), ElementsAre("disconnected ClosedByPlayer"));

    // A disabled component hears nothing, although the client does connect.
    diary.SetEnabled(false);
    Network::Connect();
    EXPECT_THAT(NextFrameNews(), IsEmpty());
}

TEST_F(ClientTest, KeepsTheRoomListAndShowsOnlyListedProperties) {
    RemotePlayer host(ServerAddress());
    host.Enter(
        "Dock",
        {.maxPlayers = 4, .properties = {{"scene", "City"}, {"code", 7}}, .listedProperties = {"scene"}});
    RemotePlayer hermit(ServerAddress());
    hermit.Enter("Hidden", {.isVisible = false});
    Connect();
    Network::JoinLobby();
    // Hidden exists by now but is not visible, so only Dock is listed.
    EXPECT_THAT(NextFrameNews(), ElementsAre("in lobby", "listed Dock"));
    const RoomInfo dock = Network::Rooms().at(0);
    // The code property is not among the listed ones and stays unknown outside the room.
    EXPECT_EQ(dock.properties, (NetProperties{{"scene", "City"}}));
    EXPECT_EQ(std::pair(dock.playerCount, dock.maxPlayers), std::pair(1, 4));
    // The counts include what the list hides: two hosts and this client make three players, and
    // Dock and Hidden make two rooms.
    EXPECT_EQ(std::pair(Network::PlayerCount(), Network::RoomCount()), std::pair(3, 2));

    host.Send(net::ChangeRoom{.isVisible = false});
    hermit.Send(net::ChangeRoom{.isVisible = true});
    // A change of visibility reaches the lobby as a removal or as a new entry.
    EXPECT_THAT(NextFrameNews(), ElementsAre("unlisted Dock", "listed Hidden"));

    Network::LeaveLobby();
    RunFrames();
    // Hidden goes while the client is outside the lobby, so its removal is only heard on the
    // return.
    hermit.Send(net::ExitRoom{});
    Network::JoinLobby();
    EXPECT_THAT(NextFrameNews(), ElementsAre("in lobby", "unlisted Hidden"));
}

TEST_F(ClientTest, SharesPropertiesAndTakesOverFromALeavingMaster) {
    RemotePlayer host(ServerAddress(), "Host");
    host.Enter("Room");
    // Set before the room is entered, so the host must find it in the very notice of the arrival.
    Network::SetPlayerProperties({{"Ready", true}});
    EnterRoom();
    EXPECT_TRUE(PropertyOr<bool>(host.Take<net::PlayerEntered>().at(0).player.properties, "Ready"));
    // Only the master may change the room, and that is still Host.
    EXPECT_FALSE(Network::SetRoomOpen(false));

    host.Send(net::SetProfile{"Host", {{"Ready", "yes"}}});
    EXPECT_THAT(NextFrameNews(), ElementsAre("changed Host"));
    EXPECT_EQ(PropertyOr<std::string>(Network::Master()->properties, "Ready"), "yes");
    // Ready now holds the text "yes", which reads as false when asked for as a bool instead of
    // being converted.
    EXPECT_FALSE(PropertyOr<bool>(Network::Master()->properties, "Ready"));

    // An inactive member keeps a place but cannot lead, so the role passes to the client. When
    // Host returns below, it gets the role back.
    host.Send(net::ExitRoom{.becomeInactive = true});
    EXPECT_THAT(NextFrameNews(), ElementsAre("inactive Host", "master Me"));
    Network::SetRoomProperties({{"laps", 3}});
    // The one who changes the room hears of the change too.
    EXPECT_THAT(NextFrameNews(), ElementsAre("changed room"));
    EXPECT_EQ(PropertyOr<int>(Network::CurrentRoom()->properties, "laps"), 3);

    host.Enter("Room");
    EXPECT_THAT(NextFrameNews(), ElementsAre("entered Host", "master Host"));
}

TEST_F(ClientTest, KnowsItselfByTheNameThatTheRoomGaveIt) {
    RemotePlayer host(ServerAddress(), "Me");
    host.Enter("Room");
    EnterRoom();
    // The name Me was taken, so the room gave the next free form of it.
    EXPECT_EQ(Network::Nickname(), "Me 2");
    EXPECT_EQ(Network::FindPlayer(Network::LocalPlayer().number)->nickname, "Me 2");

    Network::SetPlayerProperties({{"Ready", true}});
    EXPECT_EQ(Network::Nickname(), "Me 2");
    RunFrames();
    EXPECT_EQ(host.Take<net::PlayerChanged>().at(0).player.nickname, "Me 2");

    // From here on the plain name is free again. The next change of properties must still go out
    // under the given name, or the player would be renamed halfway through the stay.
    host.Send(net::ExitRoom{});
    RunFrames();
    Network::SetPlayerProperties({{"Ready", false}});
    EXPECT_EQ(WaitForNews(), "changed Me 2");
    EXPECT_EQ(Network::Nickname(), "Me 2");
}

TEST_F(ClientTest, ALevelLoadWaitsForItsRoomAndIsDroppedWithIt) {
    RemotePlayer host(ServerAddress());
    host.Enter("Taken");
    Connect();
    Network::CreateRoom("Taken");
    // Asked for while the creation is unanswered, so the load waits. The creation fails, and the
    // load must not carry over to Elsewhere, which is entered next.
    Network::LoadLevel(1);
    EXPECT_THAT(NextFrameNews(), ElementsAre("no creation NameTaken"));
    EnterRoom("Elsewhere");
    Network::LeaveRoom();
    RunFrames(5);
    EXPECT_THAT(loaded, IsEmpty());

    Network::CreateRoom("Free");
    // The same order of calls, but this time the room is created and the waiting load goes ahead.
    Network::LoadLevel(2);
    RunFrames(5);
    EXPECT_THAT(loaded, ElementsAre(2));
    EXPECT_TRUE(Network::InRoom());
}

TEST_F(ClientTest, FollowsTheMastersLevelAndLeadsOnceItIsMaster) {
    RemotePlayer host(ServerAddress());
    host.Enter("Room");
    host.Send(net::SetLevel{2});
    // Switched on before entering, so that the level the host chose earlier is loaded on arrival.
    Network::SetSceneSync(true);
    EnterRoom();
    // Has no effect, as the client follows another master: 1 is missing from the loaded levels.
    Network::LoadLevel(1);
    RunFrames(3);
    // An unknown level is passed over and does not keep the client from following to the next one.
    host.Send(net::SetLevel{99});
    host.Send(net::SetLevel{0});
    RunFrames(3);
    EXPECT_THAT(loaded, ElementsAre(2, 0));

    // Host leaves for good this time and comes back as an ordinary member, so the client stays
    // master.
    host.Send(net::ExitRoom{});
    host.Enter("Room");
    RunFrames();
    Network::LoadLevel(1);
    // Names the level that is already being loaded, so there is one load and one message to the
    // others, not two.
    Network::LoadLevel("Level1");
    RunFrames(3);
    EXPECT_THAT(loaded, ElementsAre(2, 0, 1));
    const auto told = host.Take<net::Relayed<net::SetLevel>>();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].message.level, 1);
}

TEST_F(ClientTest, HostsTheServiceUnlessSomebodyListensThere) {
    // The test server already listens at this address, so the client joins it instead of hosting.
    StoredServiceSettings() = {.listen = ServerAddress()};
    Connect();
    EXPECT_EQ(Network::Region(), "test");

    Network::Disconnect();
    // With the address free again, the client hosts the service itself and reports its region as
    // local.
    server.reset();
    EnterRoom();
    EXPECT_EQ(Network::Region(), "local");
    RemotePlayer guest(StoredServiceSettings().listen);
    EXPECT_EQ(guest.Enter("Room"), 2);

    // The hosted service outlives the player's own connection: the guest hears of a leaving player
    // but is not cut off.
    Network::Disconnect();
    EXPECT_TRUE(WaitUntil([&] { return !guest.Take<net::PlayerLeft>().empty(); }));
    EXPECT_EQ(guest.Ending(), std::nullopt);
}

TEST_F(ClientTest, HostsElsewhereWhenThePortIsHeldBySomethingMute) {
    // Holds a port the system picked but is never polled, so whoever dials it gets no answer.
    const auto mute = net::Transport::Listen({.port = 0}, 1);
    StoredServiceSettings() = {.listen = {.port = mute->Port()}};
    Network::Connect();
    EXPECT_EQ(WaitForNews(), "connected local");
}

TEST_F(ClientTest, AWrongAddressFailsWithACauseWhileFramesGoOn) {
    const auto mute = net::Transport::Listen({.port = 0}, 1);
    StoredServiceSettings() = {.server = NetAddress{.port = mute->Port()}, .waitForAnswers = false};
    Network::Connect();
    RunFrames(10);
    // Ten frames have passed without an answer, and none of them was held up by the attempt.
    EXPECT_EQ(Network::State(), ClientState::Connecting);
    EXPECT_EQ(WaitForNews(), "disconnected ServerUnreachable");

    // A name with empty parts between its dots cannot be resolved, which gives a different cause
    // than silence does.
    StoredServiceSettings().server = NetAddress{"no..such..host"};
    Network::Connect();
    EXPECT_EQ(WaitForNews(), "disconnected ServerNotFound");
}

TEST_F(ClientTest, HearsOfTheServersEndAndConnectsAgain) {
    // Signal, expected result of the process and expected news. A server asked to end says goodbye
    // and exits with 0; a killed one gives the negated signal number, and the client can only
    // notice the loss.
    const std::tuple<int, int, const char*> cases[] = {
        {SIGTERM, 0, "disconnected ServerShutDown"},
        {SIGKILL, -SIGKILL, "disconnected ConnectionLost"},
    };
    for (const auto& [signal, status, news] : cases) {
        ServerProcess process;
        StoredServiceSettings().server = process.address;
        EnterRoom();
        EXPECT_EQ(Network::Region(), "harbour");
        process.Signal(signal);
        EXPECT_EQ(process.Wait(), status);
        EXPECT_EQ(WaitForNews(), news);
        EXPECT_FALSE(Network::InRoom());
    }
    // After both endings the client must still be able to connect and enter a room.
    StartServer();
    EnterRoom();
}

TEST_F(ClientTest, TakesOverFromAMasterWhoFallsSilent) {
    // Never polled again once it is in the room, like a process that was killed.
    const auto host = net::Transport::Dial(ServerAddress(), net::protocolVersion);
    for (int received = 0; received < 2;) {
        for (const net::TransportEvent& event : host->Poll(std::chrono::milliseconds(10))) {
            // Only received messages count. The first is answered with the request for a room, the
            // second ends the loop, and from then on the host is silent.
            if (event.kind == net::TransportEvent::Kind::Received && ++received == 1) {
                host->Send(event.peer, Encode(net::EnterRoom{net::EnterRoom::Mode::Create, "Room"}),
                           net::Delivery::Reliable);
            }
        }
    }
    EnterRoom();
    EXPECT_FALSE(Network::IsMaster());
    // The role passes on once the service gives up the silent host.
    EXPECT_TRUE(WaitUntil(Network::IsMaster));
}

TEST(ServerProgram, EndsWithAStatusOnBadOptionsOrATakenPort) {
    const ServerProcess first;
    // Status 1 stands for a port that is already held, 2 for options that cannot be understood.
    EXPECT_EQ(ChildProcess("driftline-server", {"--listen", first.address.ToString()}).Wait(), 1);
    EXPECT_EQ(ChildProcess("driftline-server", {"--listen", "host:port"}).Wait(), 2);
    EXPECT_EQ(ChildProcess("driftline-server", {"--loud"}).Wait(), 2);
}

}  // namespace
}  // namespace driftline

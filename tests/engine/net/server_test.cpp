/*
 * Starts a real server in the background and drives it over local sockets with RemotePlayers,
 * which send protocol messages and take the notices that come back. The fixture connects a host
 * and a guest before a test body runs but puts neither in a room: whoever enters "Dock" first
 * becomes player 1 and its master. Taking notices or reports removes them, so a test drains what
 * it does not mean to count before the step that it checks. The tests of bad lines put a
 * LossyRelay between one player and the server, which leaves the other players' lines as they are.
 */
#include <gmock/gmock.h>

#include <map>
#include <thread>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/view_id.h"
#include "engine/net/server/background_server.h"
#include "engine/net/server/refusal_log.h"
#include "net_support/lossy_relay.h"
#include "net_support/remote_player.h"

namespace driftline::net {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Mode = EnterRoom::Mode;

// An id from the scene's range, which belongs to no spawned object. The tests call on it as any
// member, but streaming it as someone other than the master gets a peer dropped.
constexpr int sceneView = ViewIds::firstOfScene + 5;

// Joins and leaves are written to the same reports as drops, so a test that counts drops has to
// filter them out first. The list is taken by value, and the caller's own copy stays whole.
std::vector<std::string> DropsIn(std::vector<std::string> reports) {
    std::erase_if(reports, [](const std::string& line) { return line.find("was dropped") == line.npos; });
    return reports;
}

class ServerTest : public testing::Test {
protected:
    // No refusal reads as nullopt, which the tests take to mean that the player got in. Such a
    // player is then a member of the room, and that changes what the next request meets.
    static std::optional<JoinFailure> RefusalOf(RemotePlayer& player, const EnterRoom& request) {
        player.Send(request);
        const std::vector<RoomRefused> refusals = player.Take<RoomRefused>();
        return refusals.empty() ? std::nullopt : std::optional(refusals.back().failure);
    }

    /// The objects' templates and the calls' names, in the order in which they came.
    static std::vector<std::string> Story(RemotePlayer& player) {
        // Notices of other kinds are taken along and discarded, so a test that also needs those
        // must take them before it asks for the story.
        std::vector<std::string> story;
        for (const Notice& notice : player.TakeAll()) {
            if (const auto* spawn = std::get_if<Relayed<SpawnObject>>(&notice)) {
                story.push_back(spawn->message.templatePath);
            } else if (const auto* call = std::get_if<Relayed<Call>>(&notice)) {
                story.push_back(call->message.name);
            }
        }
        return story;
    }

    // Port 0 lets the system pick a free port, which is why the address is asked of the running
    // server. Members are built in the order of their declaration and destroyed in reverse, so the
    // server must stay above the players: it is up before they connect and outlives them. Host and
    // guest use two of the four places.
    std::unique_ptr<BackgroundServer> server =
        BackgroundServer::Start({.listen = {.port = 0}, .capacity = 4});
    NetAddress address = server->Address();
    RemotePlayer host{address, "Host"};
    RemotePlayer guest{address, "Guest"};
};

TEST_F(ServerTest, RefusesRoomsThatCannotBeEntered) {
    EXPECT_EQ(RefusalOf(guest, {Mode::JoinRandom}), JoinFailure::NoRoomFree);
    EXPECT_EQ(RefusalOf(guest, {Mode::Join, "Dock"}), JoinFailure::NoSuchRoom);

    // A closed room still holds its name, so creating another "Dock" fails, and a random join
    // passes it over as if there were no room.
    host.Enter("Dock", {.maxPlayers = 2, .isOpen = false});
    EXPECT_EQ(RefusalOf(guest, {Mode::Create, "Dock"}), JoinFailure::NameTaken);
    EXPECT_EQ(RefusalOf(guest, {Mode::Join, "Dock"}), JoinFailure::RoomClosed);
    EXPECT_EQ(RefusalOf(guest, {Mode::JoinRandom}), JoinFailure::NoRoomFree);

    // Open but invisible: a random join still finds nothing, while a join by name gets in. That
    // makes the guest the second of two members, and the room is full for the third player below.
    host.Send(ChangeRoom{.isOpen = true, .isVisible = false});
    EXPECT_EQ(RefusalOf(guest, {Mode::JoinRandom}), JoinFailure::NoRoomFree);
    EXPECT_EQ(RefusalOf(guest, {Mode::Join, "Dock"}), std::nullopt);

    RemotePlayer third(address);
    // The room exists, so this is a join, and the maxPlayers of 8 in the request does not raise
    // the limit of 2 that the room was created with.
    EXPECT_EQ(RefusalOf(third, {Mode::JoinOrCreate, "Dock", {.maxPlayers = 8}}), JoinFailure::RoomFull);
}

TEST_F(ServerTest, TurnsAwayAnotherVersionAndOneTooMany) {
    EXPECT_EQ(RemotePlayer(address, "Old", protocolVersion + 1).Ending(), DisconnectCause::VersionMismatch);
    RemotePlayer third(address);
    // Host, guest, third and fourth make up the capacity of 4, so the peer turned away for its
    // version must not go on holding a place. The next one is the fifth and finds the server full.
    RemotePlayer fourth(address);
    EXPECT_EQ(fourth.Ending(), std::nullopt);
    EXPECT_EQ(RemotePlayer(address).Ending(), DisconnectCause::ServerFull);
}

TEST_F(ServerTest, ReplaysWhatIsLeftToALateJoinerInOrder) {
    host.Enter("Dock");
    guest.Enter("Dock");
    RemotePlayer leaver(address);
    leaver.Enter("Dock");

    // The last value, true, has the server keep the call for those who join later; "fleeting"
    // below goes without it and is not replayed.
    host.Send(Call{sceneView, "first", {}, true});
    const int van = guest.Spawn("van");
    const int wreck = host.Spawn("wreck");
    // A kept call shares the fate of the object that it was made on: when the wreck is destroyed,
    // this call must go as well, or a late joiner would get a call for a view that does not exist.
    guest.Send(Call{wreck, "on the wreck", {}, true});
    leaver.Spawn("leaver's car");
    leaver.Send(Call{sceneView, "leaver's call", {}, true});
    // The host calls on the id after the one that the guest's van was spawned with. The call is
    // kept and has to be replayed after the van.
    host.Send(Call{van + 1, "on the van", {}, true});
    host.Send(Call{sceneView, "fleeting"});
    host.Spawn("coupe");
    host.Send(DestroyObject{wreck});
    leaver.Send(ExitRoom{});

    RemotePlayer late(address);
    // The leaver was player 3 and has gone, yet the next to join is 4: a number that was given up
    // is not handed out again.
    EXPECT_EQ(late.Enter("Dock"), 4);
    EXPECT_THAT(Story(late), ElementsAre("first", "van", "on the van", "coupe"));
}

TEST_F(ServerTest, StampsTheSenderOfACallAndSendsItBackToo) {
    host.Enter("Dock");
    guest.Enter("Dock");
    guest.Send(Call{sceneView, "Hello"});
    // The guest was the second to enter, hence 2. The call as sent names no sender; the server
    // adds it, and the guest gets its own call back with the same stamp.
    EXPECT_EQ(host.Take<Relayed<Call>>().at(0).sender, 2);
    EXPECT_EQ(guest.Take<Relayed<Call>>().at(0).sender, 2);
}

TEST_F(ServerTest, GivesAnInactivePlayerTheirNumberBackAndForgivesTheStandInMaster) {
    host.Enter("Dock");
    guest.Enter("Dock");
    // While the host is inactive its number stays reserved and the guest stands in as master. When
    // the host returns as 1 it is master again.
    host.Send(ExitRoom{.becomeInactive = true});
    EXPECT_EQ(host.Enter("Dock"), 1);

    // The guest may have sent this while it still believed itself master. It is ignored: the host
    // hears of no change, and the guest is not dropped as a peer that was never master would be.
    guest.Send(ChangeRoom{.isOpen = false});
    EXPECT_EQ(guest.Ending(), std::nullopt);
    EXPECT_TRUE(host.Take<RoomChanged>().empty());

    // Leaving for good gives up the number, so the host comes back as 3, after its own old 1 and
    // the guest's 2.
    host.Send(ExitRoom{.becomeInactive = false});
    EXPECT_EQ(host.Enter("Dock"), 3);
}

TEST_F(ServerTest, DropsAHostilePeerWithAReasonWhileTheRoomPlaysOn) {
    host.Enter("Dock");
    const int hostsCar = host.Spawn("coupe");
    // Each row is sent by a new peer that has joined after the host, so it is neither master nor
    // player 1, whose ids the SpawnObject row uses. The Relayed row is in the form that the server
    // sends to clients, which it does not accept from one. Two of the reasons occur twice, and the
    // counts at the end depend on that.
    const std::pair<Bytes, std::string> attacks[] = {
        {Encode(StateUpdate{hostsCar, {1}}), "streamed a view that is not theirs"},
        {Encode(StateUpdate{sceneView, {1}}), "streamed a view that is not theirs"},
        {Encode(DestroyObject{hostsCar}), "destroyed an object that is not theirs"},
        {Encode(SpawnObject{ViewIds::OfObject(1, 9), "van"}), "not theirs to use"},
        {Encode(ChangeRoom{.isOpen = false}), "changed a room without being its master"},
        {Encode(SetLevel{2}), "set a room's level without being its master"},
        {Encode(EnterRoom{Mode::Create, "Second"}), "entered a second room"},
        {Encode(Relayed<Call>{1, 0.0, {sceneView, "Forged"}}), "sent a malformed message"},
        {Bytes{}, "sent a malformed message"},
    };
    std::map<std::string, int> times;
    for (const auto& [attack, reason] : attacks) {
        SCOPED_TRACE(reason);
        RemotePlayer hostile(address);
        ASSERT_NE(hostile.Enter("Dock"), 0);
        // Clears the notice of the hostile peer's arrival and the report of its join. What is
        // heard afterwards must be just one PlayerLeft, which also shows that nothing of the
        // attack was relayed to the room.
        host.TakeAll();
        server->TakeReports();
        hostile.SendBytes(attack);

        EXPECT_EQ(hostile.Ending(), DisconnectCause::DroppedByServer);
        const std::vector<Notice> heard = host.TakeAll();
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_TRUE(std::holds_alternative<PlayerLeft>(heard[0]));
        // The first drop of a kind is written with the address it came from; those that follow are counted.
        if (++times[reason] == 1) {
            EXPECT_THAT(DropsIn(server->TakeReports()),
                        ElementsAre(AllOf(HasSubstr(reason), HasSubstr("from 127.0.0.1:"))));
        } else {
            EXPECT_THAT(DropsIn(server->TakeReports()), IsEmpty());
        }
    }
    std::vector<std::string> counts;
    // Repeated drops are summed up once per period, so two periods leave time for both sums to be
    // written. Each sum says 1 more, since two drops less the one written at first leaves one.
    const double deadline = SteadySeconds() + 2 * RefusalLog::periodSeconds;
    while (counts.size() < 2 && SteadySeconds() < deadline) {
        std::ranges::copy(DropsIn(server->TakeReports()), std::back_inserter(counts));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_THAT(counts, UnorderedElementsAre(
                            "a player from 127.0.0.1 was dropped: streamed a view that is not theirs, and 1 "
                            "more times since the first",
                            "a player from 127.0.0.1 was dropped: sent a malformed message, and 1 more times "
                            "since the first"));
    // A newcomer is sent the room's history, so this shows that no attack left anything in it.
    guest.Enter("Dock");
    EXPECT_THAT(Story(guest), ElementsAre("coupe"));
}

TEST_F(ServerTest, CountsJoinsAndLeavesInsteadOfWritingEach) {
    constexpr int visits = 30;
    host.Enter("Dock");
    for (int i = 0; i < visits; ++i) {
        guest.Enter("Dock");
        guest.Send(ExitRoom{});
    }
    std::vector<std::string> lines;
    const double deadline = SteadySeconds() + 2 * RefusalLog::periodSeconds;
    // Only the sums end in "the first". The loop waits for one of joins and one of leaves, and
    // gives up at the deadline so that a missing sum fails the checks below instead of hanging.
    while (std::ranges::count_if(lines, [](const std::string& line) { return line.ends_with("the first"); }) <
               2 &&
           SteadySeconds() < deadline) {
        std::ranges::copy(server->TakeReports(), std::back_inserter(lines));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The host's join is the first of its kind.
    EXPECT_THAT(lines, Contains(HasSubstr("joined")).Times(2));
    // The host's join and the guest's 30 make 31, less the one written in full. The 30 leaves are
    // all the guest's, so their sum says 29.
    EXPECT_THAT(lines, Contains("a player joined a room, and 30 more times since the first"));
    EXPECT_THAT(lines, Contains(HasSubstr("left")).Times(2));
    EXPECT_THAT(lines, Contains("a player left a room, and 29 more times since the first"));
}

TEST_F(ServerTest, KeepsOnlyAPlayersLatestBufferedCalls) {
    host.Enter("Dock");
    host.Spawn("coupe");
    for (int i = 0; i < 100; ++i) {
        host.Send(Call{sceneView, std::to_string(i), {std::string(1000, 'x')}, true});
    }
    guest.Enter("Dock");
    const std::vector<std::string> story = Story(guest);
    // Each call carries 1000 bytes of text besides its name, so fewer than the limit divided by
    // 1000 can fit. The oldest calls give way: the car, spawned before them all, is still first
    // and call 99 is last.
    EXPECT_LT(story.size(), NetLimits::historyBytesPerPlayer / 1000);
    EXPECT_EQ(story.front(), "coupe");
    EXPECT_EQ(story.back(), "99");
}

TEST_F(ServerTest, DropsAPeerThatPilesUpObjectsPropertiesOrRequests) {
    const std::string kilobyte(1000, 'x');
    // Each flood is made of requests that are allowed one by one. The hostile peer is alone in the
    // room, hence player 1 and master, so its ids and its room changes are in order. The property
    // keys differ each time, since a repeated key would not pile up, and the calls are not kept,
    // so it is their rate that counts.
    const std::pair<std::function<Request(int)>, const char*> floods[] = {
        {[](int i) {
             return SpawnObject{ViewIds::OfObject(1, i), "van"};
         },
         "too much"},
        {[](int i) {
             return ChangeRoom{.properties = {{std::to_string(i), i}}};
         },
         "too many properties"},
        {[&](int) {
             return Call{sceneView, "Spam", NetValues(3, kilobyte)};
         },
         "too much too fast"},
    };
    for (const auto& [request, reason] : floods) {
        RemotePlayer hostile(address);
        hostile.Enter("Dock");
        // Stops as soon as the server has dropped the peer. The cap of 2000 ends the loop if it
        // does not, and the missing report then fails the test.
        for (int i = 0; i < 2000 && !hostile.Ending(); ++i) {
            hostile.Send(request(i));
        }
        EXPECT_THAT(server->TakeReports(), Contains(HasSubstr(reason)));
    }
}

TEST_F(ServerTest, CleansOnlyTheTextsThatPeopleReadAndRelaysEveryOtherPayloadAsItCame) {
    host.Enter("Dock");
    guest.Enter("Dock");
    const std::string payload = "line 1\n\tline 2\u200B\x1b[0m" + std::string(900, 'p');
    const std::string longChat(NetLimits::chatLength + 30, 'c');
    // Each row pairs a call with the arguments that the host must receive. Cleaning goes by the
    // call's name: the chat calls lose control characters without a space in their place, so
    // "hi\tthere" becomes "hithere", and text over chatLength is cut, here by 30 characters. The
    // payload of LoadSetup keeps its line break, tab and length.
    const std::pair<Call, NetValues> calls[] = {
        {{sceneView, "LoadSetup", {payload, 7}}, {payload, 7}},
        {{sceneView, "ReceiveChatMessage", {"Guest\n", "hi\tthere\u202E"}}, {"Guest", "hithere"}},
        {{sceneView, "RPCChat", {"Guest", longChat}, true},
         {"Guest", longChat.substr(0, NetLimits::chatLength)}},
    };
    for (const auto& [call, relayed] : calls) {
        SCOPED_TRACE(call.name);
        guest.Send(call);
        EXPECT_EQ(host.Take<Relayed<Call>>().at(0).message.arguments, relayed);
    }
}

TEST_F(ServerTest, LetsARenamedPlayerKeepTheNameThatTheRoomGaveIt) {
    RemotePlayer first(address, "Ayşe");
    RemotePlayer second(address, "Ayşe");
    host.Enter("Dock");
    first.Enter("Dock");
    second.Enter("Dock");
    EXPECT_EQ(host.Take<PlayerEntered>().back().player.nickname, "Ayşe 2");
    first.Send(ExitRoom{});

    // The plain name is free now that the first player has left, but asking for it again keeps
    // "Ayşe 2", so the others do not see the name change. A different name, as in the next
    // request, is taken as it is.
    second.Send(SetProfile{"Ayşe", {{"Ready", true}}});
    EXPECT_EQ(host.Take<PlayerChanged>().at(0).player.nickname, "Ayşe 2");
    second.Send(SetProfile{"Ece", {{"Ready", true}}});
    EXPECT_EQ(host.Take<PlayerChanged>().at(0).player.nickname, "Ece");
}

TEST(Transport, ClosesAPeerWhoseBacklogKeepsGrowing) {
    const auto server = Transport::Listen({.port = 0}, 1);
    const auto client = Transport::Dial({.port = server->Port()}, protocolVersion);
    std::vector<TransportEvent> events;
    // Both ends have to be polled for the connection to come about. After this loop the client is
    // not polled again, so it acknowledges nothing, and the 5000 reliable packets of 1000 bytes
    // pile up at the server.
    while (events.empty()) {
        client->Poll();
        events = server->Poll(std::chrono::milliseconds(1));
    }
    for (int kilobytes = 0; kilobytes < 5000; ++kilobytes) {
        server->Send(events[0].peer, Bytes(1000), Delivery::Reliable);
    }
    events = server->Poll();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].cause, DisconnectCause::DroppedByServer);
}

TEST_F(ServerTest, DeliversEveryCallInOrderOverABadLine) {
    const LossyRelay relay(address);
    RemotePlayer distant(relay.Address());
    distant.Enter("Dock");
    host.Enter("Dock");
    std::vector<std::string> sent;
    for (int i = 0; i < 100; ++i) {
        host.Send(Call{sceneView, sent.emplace_back(std::to_string(i))});
    }
    std::vector<std::string> heard;
    // The calls arrive over several takes, and the parts are joined in order. The check for an
    // ending keeps the loop from running on if the connection breaks.
    while (heard.size() < sent.size() && !distant.Ending()) {
        std::ranges::copy(Story(distant), std::back_inserter(heard));
    }
    EXPECT_EQ(heard, sent);
}

/// What the game streams of a car, as many values and of the same kinds, beginning with the turn.
NetValues CarState(int turn) {
    // The 22 values are 1 + 6 + 4 + 3 + 5 + 3. Their number and kinds set the size of an update,
    // and with it how many cars fit through a slow line.
    NetValues state{std::int32_t{turn}};
    state.insert(state.end(), 6, NetValue{0.5f});
    state.insert(state.end(), {NetValue{std::int32_t{2}}, NetValue{false}, NetValue{false}, NetValue{true}});
    state.insert(state.end(), {NetValue{std::int32_t{1}}, NetValue{120.0f}, NetValue{118.0f}});
    state.insert(state.end(), 5, NetValue{false});
    state.insert(state.end(), {NetValue{Vec3{10, 0, 20}}, NetValue{Quat{}}, NetValue{Vec3{5, 0, 1}}});
    return state;
}

// Seven members of a full room each stream a car at 20 Hz and chat every 0.5 s. The eighth hears them behind
// a line of 64 kbit/s, which cannot take all of their cars; at full speed it hears all that it did before.
/// What a member heard of a full room of seven who stream their cars at 20 Hz and chat now and then, over a
/// line of the quality given.
struct HeardOfAFullRoom {
    // In the order in which the cars were spawned, with 0 for a car that was not heard at all.
    std::vector<int> ofEachCar;
    int chats = 0;
    int said = 0;
    std::optional<DisconnectCause> ending;
};

HeardOfAFullRoom ListenToAFullRoom(const LineQuality& line, int turns) {
    constexpr int talkers = 7;
    constexpr int turnsBetweenChats = 10;
    const auto server = BackgroundServer::Start({.listen = {.port = 0}});
    // Only the listener goes through the relay; the talkers reach the server directly, so what is
    // lost or late is down to the listener's line alone.
    const LossyRelay relay(server->Address(), line);
    RemotePlayer listener(relay.Address(), "Listener");
    listener.Enter("Full");
    std::vector<std::unique_ptr<RemotePlayer>> members;
    std::vector<int> cars;
    for (int i = 0; i < talkers; ++i) {
        members.push_back(std::make_unique<RemotePlayer>(server->Address(), "Talker"));
        members.back()->Enter("Full");
        cars.push_back(members.back()->Spawn("coupe"));
    }
    std::map<int, int> carsHeard;
    HeardOfAFullRoom heard;
    const auto hear = [&] {
        for (const Notice& notice : listener.TakeArrived()) {
            if (const auto* update = std::get_if<Relayed<StateUpdate>>(&notice)) {
                ++carsHeard[update->message.viewId];
            }
            heard.chats += std::holds_alternative<Relayed<Call>>(notice) ? 1 : 0;
        }
    };
    for (int turn = 1; turn <= turns; ++turn) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i]->Send(StateUpdate{cars[i], CarState(turn)}, Delivery::Unreliable);
            // Spreads the chat over the turns: talker 3 speaks at turns 3, 13, 23 and so on,
            // talker 0 at 10 and 20. At 50 ms a turn, each speaks every 0.5 s.
            if (turn % turnsBetweenChats == static_cast<int>(i) % turnsBetweenChats) {
                members[i]->Send(
                    Call{sceneView, "ReceiveChatMessage", {"Talker", std::to_string(++heard.said)}});
            }
        }
        hear();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Chat lines can still be on their way after the last turn. The wait ends once all are heard
    // or after 10 s, and a shortfall is left for the caller to find.
    const double deadline = SteadySeconds() + 10.0;
    while (heard.chats < heard.said && SteadySeconds() < deadline) {
        hear();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (const int car : cars) {
        heard.ofEachCar.push_back(carsHeard[car]);
    }
    heard.ending = listener.Ending();
    return heard;
}

TEST(SlowLine, AMemberBehindOneHearsEveryChatLineAndSomeOfEveryCarAndStays) {
    const struct {
        double bytesPerSecond;
        int turns;
        double carsHeardAtLeast;
    } lines[] = {{8000.0, 200, 0.05}, {0.0, 100, 0.95}};
    for (const auto& [bytesPerSecond, turns, carsHeardAtLeast] : lines) {
        SCOPED_TRACE(bytesPerSecond > 0.0 ? "a slow line" : "full speed");
        const HeardOfAFullRoom heard = ListenToAFullRoom(
            {.loss = 0.0f, .delay = 0.02, .bytesPerSecond = bytesPerSecond, .queueSeconds = 0.05}, turns);
        EXPECT_EQ(heard.ending, std::nullopt);
        EXPECT_EQ(heard.chats, heard.said);
        EXPECT_THAT(heard.ofEachCar, Each(Ge(carsHeardAtLeast * turns)));
    }
}

TEST(SlowLine, AMemberBehindALossyButFastLineIsNotPacedAsIfItsLineWereFull) {
    // A tenth of the datagrams lost each way, with no queue: the line loses as much whatever it is sent.
    constexpr int turns = 200;
    const HeardOfAFullRoom heard = ListenToAFullRoom({.loss = 0.1f, .delay = 0.05}, turns);
    EXPECT_EQ(heard.ending, std::nullopt);
    EXPECT_EQ(heard.chats, heard.said);
    // With a tenth lost, about 180 of the 200 updates should get through if the server does not
    // hold them back. Asking for 100 leaves room for chance but fails if the line is paced as a
    // full one.
    EXPECT_THAT(heard.ofEachCar, Each(Ge(0.5 * turns)));
}

}  // namespace
}  // namespace driftline::net

/*
 * Loads a running server with crowds of connections and checks that ordinary players keep their
 * room, their names and their messages while excess is cut short. Most tests start a
 * BackgroundServer on a port of the system's choice and talk to it over real connections, so they
 * wait against deadlines instead of counting frames. The last one needs no server: it calls a
 * HostedRoom directly and reads its answers from a recording outlet.
 */
#include "net_support/hostile_crowd.h"

#include <gmock/gmock.h>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/server_bounds.h"
#include "engine/net/protocol/view_id.h"
#include "engine/net/server/background_server.h"
#include "engine/net/server/hosted_room.h"
#include "net_support/remote_player.h"

namespace driftline::net {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Mode = EnterRoom::Mode;

// A view from the scene's own range, so calls can be sent to it without spawning anything first.
constexpr int sceneView = ViewIds::firstOfScene + 5;
constexpr double floodSeconds = 5.0;

// Starts a fresh server for each test. The address is read from it, so the server has to be
// declared first.
class HostileCrowdTest : public testing::Test {
protected:
    // The crowds come from one address, as many as a server holds.
    std::unique_ptr<BackgroundServer> server =
        BackgroundServer::Start({.listen = {.port = 0}, .connectionsPerAddress = ServerBounds::players});
    NetAddress address = server->Address();
};

Call Chat(const std::string& from, const std::string& text) {
    return {sceneView, "ReceiveChatMessage", {from, text}};
}

TEST_F(HostileCrowdTest, KeepsHonestPlayersTogetherInARoomThatTheOthersFloodWithChat) {
    RemotePlayer listener(address, "Listener");
    RemotePlayer talker(address, "Talker");
    // The order matters: Talker enters second and gets number 2, by which its calls are recognised
    // below.
    listener.Enter("Busy");
    talker.Enter("Busy");
    const int car = talker.Spawn("coupe");
    // Together with the two honest players this fills the room to its limit.
    HostileCrowd crowd(address, NetLimits::playersPerRoom - 2);
    crowd.EnterRooms([](int) { return EnterRoom{Mode::Join, "Busy"}; });
    crowd.Start([](Intruder& intruder, int) {
        // Sends until the transport takes no more, each time an intruder gets its turn.
        while (intruder.TrySend(Chat("x", ""))) {
        }
    });

    int said = 0;
    const double end = SteadySeconds() + floodSeconds;
    while (SteadySeconds() < end && !listener.Ending()) {
        talker.Send(Chat("Talker", std::to_string(++said)));
        talker.Send(StateUpdate{car, {said}}, Delivery::Unreliable);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    crowd.Stop();

    // Flooding with chat costs the intruders messages but not their connection.
    EXPECT_EQ(crowd.StillConnected(), NetLimits::playersPerRoom - 2);
    EXPECT_EQ(listener.Ending(), std::nullopt);
    EXPECT_EQ(talker.Ending(), std::nullopt);
    int heard = 0;
    for (const Relayed<Call>& call : listener.Take<Relayed<Call>>()) {
        heard += call.sender == 2 ? 1 : 0;
    }
    // Each chat line has to arrive. State updates go out unreliably and may be lost, so the next
    // check only asks that some came through.
    EXPECT_EQ(heard, said);
    EXPECT_FALSE(listener.Take<Relayed<StateUpdate>>().empty());
}

TEST(HostileCrowd, ComesFromAsManyLoopbackAddressesAsItIsSpreadOver) {
    constexpr int perAddress = 2;
    const auto server = BackgroundServer::Start({.listen = {.port = 0}, .connectionsPerAddress = perAddress});
    // Six connections from three addresses make two for each, just what is allowed. The same six
    // from a single address leave only two connected.
    HostileCrowd spread(server->Address(), 3 * perAddress, 3);
    HostileCrowd together(server->Address(), 3 * perAddress);
    spread.AwaitWelcome();
    together.AwaitWelcome();
    EXPECT_EQ(spread.StillConnected(), 3 * perAddress);
    EXPECT_EQ(together.StillConnected(), perAddress);
}

TEST_F(HostileCrowdTest, SendsTheRoomListOnlyAsOftenAsItIsPaidFor) {
    constexpr int rooms = 40;
    // The listed property makes the list heavy: 40 rooms with 200 characters each are at least
    // 8000 bytes for every full list.
    const RoomOptions listed{.properties = {{"scene", std::string(200, 'x')}}, .listedProperties = {"scene"}};
    HostileCrowd holders(address, rooms, 4);
    holders.EnterRooms([&](int index) { return EnterRoom{Mode::Create, std::to_string(index), listed}; });
    // The holders do nothing more; they are only there to keep their rooms in the list.
    holders.Start([](Intruder&, int) {});

    RemotePlayer reader(address, "Reader");
    double listBytes = 0.0;
    const double start = SteadySeconds();
    for (int i = 0; i < 100 && !reader.Ending(); ++i) {
        // Asks again and again without ever leaving the lobby, until the server ends it or 100
        // requests are made.
        reader.Send(EnterLobby{});
        for (const RoomList& list : reader.Take<RoomList>()) {
            // Measures a list by encoding it again.
            listBytes += static_cast<double>(Encode(list).size());
        }
    }
    // The allowance of requests: a burst, and then so much a second.
    EXPECT_GT(listBytes, 0.0);
    // The clock started before the first request and is read after the last, so the allowance
    // covers the whole exchange.
    EXPECT_LT(listBytes,
              ServerBounds::requestBurst + ServerBounds::requestsPerSecond * (SteadySeconds() - start));
    EXPECT_EQ(reader.Ending(), DisconnectCause::DroppedByServer);
}

TEST_F(HostileCrowdTest, GivesEachNicknameInARoomOnceWithoutHiddenCharacters) {
    RemotePlayer host(address, "Honest");
    host.Enter("Dock");
    const std::string longest(NetLimits::nicknameLength, 'A');
    // What is asked for and what the room shows. Guests stay, so the numbers build up from row to
    // row. Invisible characters are removed before names are compared, which makes the third row
    // another Honest. The last row gives up two characters, so that with " 2" it is as long as
    // before.
    const std::pair<std::string, std::string> names[] = {
        {"Ayşe", "Ayşe"},
        {"Honest", "Honest 2"},
        {"Hon\u200Best", "Honest 3"},
        {"\u202Etsenoh", "tsenoh"},
        {"\u2066Honest\u2069\uFEFF", "Honest 4"},
        {longest, longest},
        {longest, longest.substr(2) + " 2"},
    };
    std::vector<std::unique_ptr<RemotePlayer>> guests;
    for (const auto& [asked, shown] : names) {
        SCOPED_TRACE(asked);
        guests.push_back(std::make_unique<RemotePlayer>(address, asked));
        guests.back()->Enter("Dock");
        const std::vector<PlayerEntered> entered = host.Take<PlayerEntered>();
        // Taking the notices in each round leaves exactly the one for the newest guest.
        ASSERT_EQ(entered.size(), 1U);
        EXPECT_EQ(entered[0].player.nickname, shown);
    }

    // A later change of name follows the same rule: Honest and its forms 2 to 4 are in use, so 5
    // is next.
    guests[0]->Send(SetProfile{"Honest"});
    EXPECT_EQ(host.Take<PlayerChanged>().at(0).player.nickname, "Honest 5");
    guests[0]->Send(Chat("Honest", "\u202Eyes\u200B\nno"));
    // Text in calls is stripped as well, here of two invisible characters and the line break.
    EXPECT_EQ(host.Take<Relayed<Call>>().at(0).message.arguments, (NetValues{"Honest", "yesno"}));
}

TEST_F(HostileCrowdTest, CountsRepeatedRefusalsInTheLogInsteadOfWritingEach) {
    constexpr int refusals = 30;
    RemotePlayer seeker(address, "Seeker");
    for (int i = 0; i < refusals; ++i) {
        seeker.Send(EnterRoom{Mode::Join, "Nowhere"});
    }
    std::vector<std::string> lines;
    // The summary of repeats comes some time after the first line, so the log is polled until it
    // shows up.
    const double deadline = SteadySeconds() + 60.0;
    while (
        std::ranges::none_of(lines, [](const std::string& line) { return line.find("more") != line.npos; }) &&
        SteadySeconds() < deadline) {
        std::ranges::copy(server->TakeReports(), std::back_inserter(lines));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Leaves only the lines about this refusal, as the server reports other things too.
    std::erase_if(lines, [](const std::string& line) { return line.find("NoSuchRoom") == line.npos; });
    EXPECT_EQ(lines.size(), 2U);
    // The first of the 30 refusals is written in full and the other 29 are counted in one line.
    EXPECT_THAT(lines, Contains(HasSubstr(std::to_string(refusals - 1) + " more")));
}

TEST_F(HostileCrowdTest, DropsAPeerThatFloodsPings) {
    constexpr int unanswered = 2000;
    const auto transport = Transport::Dial(address, protocolVersion);
    PeerId peer = 0;
    int sent = 0;
    int answered = 0;
    std::optional<DisconnectCause> ending;
    const double deadline = SteadySeconds() + 60.0;
    // Ends when the server closes the connection; the two limits keep the test from running on if
    // it never does.
    while (!ending && sent < 1'000'000 && SteadySeconds() < deadline) {
        for (const TransportEvent& event : transport->Poll(std::chrono::milliseconds(1))) {
            peer = event.kind == TransportEvent::Kind::Connected ? event.peer : peer;
            answered += event.kind == TransportEvent::Kind::Received ? 1 : 0;
            ending = event.kind == TransportEvent::Kind::Closed ? std::optional(event.cause) : ending;
        }
        // Waits for the connection, as peer is 0 until then, and afterwards tops up to 2000
        // unanswered pings. Each answer makes room for one more.
        for (; peer != 0 && sent - answered < unanswered; ++sent) {
            transport->Send(peer, Encode(Ping{sent}), Delivery::Reliable);
        }
    }
    EXPECT_EQ(ending, DisconnectCause::DroppedByServer);
    EXPECT_THAT(server->TakeReports(), Contains(HasSubstr("too much too fast")));
}

/// Keeps what a room tells its members.
class Recorder final : public Outlet {
public:
    // Keeps only the latest RoomEntered, whichever peer it was meant for, and ignores all other
    // notices.
    void Send(PeerId /*peer*/, ByteView bytes, Delivery /*delivery*/) override {
        if (const std::optional<Notice> notice = DecodeNotice(bytes);
            notice && std::holds_alternative<RoomEntered>(*notice)) {
            lastEntered = std::get<RoomEntered>(*notice);
        }
    }
    void Close(PeerId /*peer*/, DisconnectCause /*cause*/) override {}
    void Report(const std::string& /*line*/) override {}

    RoomEntered lastEntered;
};

TEST(HostedRoom, StaysOpenThroughMoreComingsAndGoingsThanThereAreNumbers) {
    Recorder outlet;
    HostedRoom room(outlet, "Dock", {});
    room.Admit(1, {"Host"});
    room.Admit(2, {"Away"});
    // Away becomes inactive, so number 2 stays reserved while the others come and go.
    room.Remove(2, true);
    PeerId churner = 100;
    // Runs 100 rounds more than the highest number, so numbers have to be used again for the room
    // to stay open.
    for (; churner < ViewIds::highestPlayer + 200; ++churner) {
        room.Admit(churner, {"Churner"});
        room.Remove(churner, false);
    }
    EXPECT_EQ(room.Obstacle(), std::nullopt);

    room.Admit(churner, {"Newcomer"});
    const int newcomer = outlet.lastEntered.number;
    // The reused number must be neither the host's nor the one kept for Away.
    EXPECT_GT(newcomer, 2);
    EXPECT_LE(newcomer, ViewIds::highestPlayer);
    room.Admit(2, {"Away"});
    // Away finds its old number again, although so many others were admitted in between.
    EXPECT_EQ(outlet.lastEntered.number, 2);
    EXPECT_EQ(outlet.lastEntered.players.front().nickname, "Host");
}

}  // namespace
}  // namespace driftline::net

/*
 * Runs the game's client in a test world against a server whose answers the test scripts. The
 * fixture points the stored settings at that server before the client connects, and EnterRoom then
 * brings the client into the room that LetIntoTheDock describes. The flood tests have the server
 * send rounds of CarThatComesAndGoes while they run frames and read the static counters in Cargo.
 * Those counters outlive a test, so a test resets the ones it needs fresh.
 */
#include "net_support/hostile_server.h"

#include <gmock/gmock.h>

#include "engine/net/client/network.h"
#include "engine/net/client/network_listener.h"
#include "engine/net/client/network_view.h"
#include "engine/net/client/service_settings.h"
#include "engine/net/protocol/view_id.h"
#include "engine/platform/process.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace driftline {
namespace {

using namespace net;

// The line break and the zero-width space must both be gone by the time the client shows the name,
// which leaves "Dock".
const RoomInfo dock{.name = "Do\nck\u200b", .playerCount = 2, .maxPlayers = 4};

std::vector<Notice> LetIntoTheDock(const Request& request) {
    if (std::holds_alternative<EnterRoom>(request)) {
        return {RoomEntered{false, 2, noLevel, dock, {{1, "Host"}, {2, "Me"}}}};
    }
    return {};
}

/// Holds as much as a real car, and takes about as long to build, so that a frame which builds every copy
/// that a flood brings shows it.
class Cargo : public NetworkComponent {
public:
    static inline int alive = 0;
    static inline int mostAlive = 0;
    static inline int announced = 0;

    Cargo() { mostAlive = std::max(mostAlive, ++alive); }
    // A copy would lower the count when destroyed without ever having raised it, since only the
    // default constructor counts up.
    Cargo(const Cargo&) = delete;
    Cargo& operator=(const Cargo&) = delete;
    ~Cargo() override { --alive; }

private:
    void OnCreate() override {
        // The name must match the one in the Call that CarThatComesAndGoes sends, or announced
        // would stay at 0.
        View()->RegisterCall("Spawned", *this, &Cargo::Spawned);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Spawned(const std::string& /*nickname*/) { ++announced; }

    std::vector<std::byte> load = std::vector<std::byte>(64 << 10);
};

/// Spawns a car of the host's, announces it and removes it again.
std::vector<Notice> CarThatComesAndGoes(int round) {
    // The numbers run from 1 to 30 and then repeat, so round 30 spawns under the id of round 0,
    // which that round's DestroyObject has given up.
    const int viewId = ViewIds::OfObject(1, 1 + round % 30);
    return {Relayed<SpawnObject>{1, 0.0, {viewId, "Cargo"}},
            Relayed<Call>{1, 0.0, {viewId, "Spawned", {"Host"}, true}},
            Relayed<DestroyObject>{1, 0.0, {viewId}}};
}

/// Asks to quit in the middle of a frame, as a signal or the window's close button does, once the cars have
/// been coming for a while.
class QuitDuringTheFlood : public Component {
private:
    void OnFrame() override {
        // Frames count only from the first announced car, so the time spent on entering the room
        // does not bring the quit forward.
        framesOfCars += Cargo::announced > 0 ? 1 : 0;
        if (framesOfCars == 120) {
            Process().Quit();
        }
    }

    int framesOfCars = 0;
};

class EndingListener : public Component, public NetworkListener {
public:
    // Must be set before the connection can end, because OnDisconnected writes through it without
    // a check.
    std::optional<DisconnectCause>* ending = nullptr;

private:
    void OnDisconnected(DisconnectCause cause) override { *ending = cause; }
};

class HostileServerTest : public WorldTest {
protected:
    HostileServerTest() {
        // The server is a member, so it is already built and has an address when this body runs.
        StoredServiceSettings().server = server.Address();
        Network::SetNickname("Me");
        Templates::Register("Cargo", Template("Cargo", [](SceneObject& car) {
                                car.Add<NetworkView>();
                                car.Add<Cargo>();
                            }));
    }

    void EnterRoom() {
        Network::Connect();
        ASSERT_TRUE(RunUntil(Network::IsConnectedAndReady, 10.0f));
        Network::JoinRandomRoom();
        ASSERT_TRUE(RunUntil(Network::InRoom, 10.0f));
    }

    HostileServer server{LetIntoTheDock};
};

TEST_F(HostileServerTest, TheRoomsNameShowsOnOneLine) {
    EnterRoom();
    EXPECT_EQ(Network::CurrentRoom()->name, "Dock");
}

TEST_F(HostileServerTest, AFloodOfCarsLetsEveryFrameEndFreeItsCarsAndQuit) {
    EnterRoom();
    SceneObject::Create("Quit").Add<QuitDuringTheFlood>();
    Cargo::announced = Cargo::mostAlive = 0;
    server.Flood(CarThatComesAndGoes, 4000);

    int mostInAFrame = 0;
    // The limit on frames ends the loop if the quit never gets through, and the expectation below
    // then fails.
    for (int frames = 0; !Process().quitRequested && frames < 10000; ++frames) {
        const int before = Cargo::announced;
        RunFrames();
        mostInAFrame = std::max(mostInAFrame, Cargo::announced - before);
    }
    EXPECT_TRUE(Process().quitRequested);
    EXPECT_LE(mostInAFrame, 32);
    EXPECT_LE(Cargo::mostAlive, 32);

    const int before = Cargo::announced;
    RunFrames();
    EXPECT_GT(Cargo::announced, before) << "the flood was over before the game quit";
}

TEST_F(HostileServerTest, AFloodBeyondWhatTheGameTakesEndsTheConnection) {
    EnterRoom();
    server.Flood(CarThatComesAndGoes, 100000);
    Cargo::mostAlive = 0;
    EXPECT_TRUE(RunUntil([] { return !Network::IsConnected(); }, 60.0f));
    EXPECT_LE(Cargo::mostAlive, 32);
}

TEST_F(HostileServerTest, AJoinThatIsNeverAnsweredIsGivenUpOnWithACause) {
    HostileServer mute;
    StoredServiceSettings().server = mute.Address();
    Network::Connect();
    ASSERT_TRUE(RunUntil(Network::IsConnectedAndReady, 10.0f));
    std::optional<DisconnectCause> ending;
    auto& listener = SceneObject::Create("Listener").Add<EndingListener>();
    listener.ending = &ending;

    Network::JoinRoom("Dock");
    // The client must still be waiting after 8 seconds and have given up after 12, so its patience
    // has to end between the two.
    RunSeconds(8.0f);
    EXPECT_EQ(Network::State(), ClientState::JoiningRoom);
    RunSeconds(4.0f);
    EXPECT_EQ(Network::State(), ClientState::Disconnected);
    EXPECT_EQ(ending, DisconnectCause::ConnectionLost);
    EXPECT_EQ(log.Take("did not answer"), 1);
}

}  // namespace
}  // namespace driftline

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <thread>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/view_id.h"
#include "engine/net/server/background_server.h"
#include "net_support/child_process.h"
#include "net_support/honest_load.h"
#include "net_support/hostile_crowd.h"
#include "net_support/raw_peer.h"

namespace driftline::net {
namespace {

using namespace std::chrono_literals;
using Mode = EnterRoom::Mode;

constexpr int crowdAddresses = 64;

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator holds freed memory back on purpose, so the server's resident memory stays high.
constexpr bool freedMemoryIsReturned = false;
#else
constexpr bool freedMemoryIsReturned = true;
#endif

/// Connects, and gives the server's number for it.
PeerId Connected(Transport& client) {
    const double deadline = SteadySeconds() + 5.0;
    while (SteadySeconds() < deadline) {
        for (const TransportEvent& event : client.Poll(1ms)) {
            if (event.kind == TransportEvent::Kind::Connected) {
                return event.peer;
            }
        }
    }
    return 0;
}

TEST(ServerQueues, KeepsTheCarsOfOthersMovingWhileManyNeverReadWhatTheyAskedFor) {
    constexpr int rooms = 20;
    constexpr int readers = 80;
    constexpr int listsAsked = 21;
    constexpr int talks = 40;
    const auto server = BackgroundServer::Start({.listen = {.port = 0}});
    const NetAddress address = server->Address();
    HonestPair pair(address);
    HostileCrowd holders(address, rooms);
    const RoomOptions listed{.properties = {{"scene", std::string(1000, 'x')}},
                             .listedProperties = {"scene"}};
    holders.EnterRooms([&](int index) { return EnterRoom{Mode::Create, std::to_string(index), listed}; });
    holders.Start([](Intruder&, int) {});

    std::vector<std::unique_ptr<Transport>> crowd;
    for (int i = 0; i < readers; ++i) {
        auto& reader =
            crowd.emplace_back(Transport::Dial(address, protocolVersion, CrowdHost(i, crowdAddresses)));
        const PeerId peer = Connected(*reader);
        for (int list = 0; list < listsAsked; ++list) {
            reader->Send(peer, Encode(EnterLobby{}), Delivery::Reliable);
        }
        reader->Flush();
    }
    for (int i = 0; i < talks; ++i) {
        pair.Talk();
        std::this_thread::sleep_for(50ms);
    }
    pair.ExpectUnharmed();
    EXPECT_EQ(NewcomerFails(address), std::nullopt);
}

// The crowd keeps the queue of all peers full: many hold a listed room each, so that the room list is long
// and the share of the queue small, and fresh connections ask for the list again and again and never read it.
// A member of a full room leaves it and comes back, and spawns its car and streams it at once, as the game
// does. Entering a room whose members keep all the history that they may costs more than an honest player's
// least share of the queue, so there its spawn waits, and its updates must wait behind it.
TEST(ServerQueues, KeepsAMemberOfAFullRoomWhoLeavesAndComesBackWhileACrowdKeepsTheQueueFull) {
    constexpr int holders = 600;
    constexpr int readersAtOnce = 64;
    constexpr int listsAsked = 7;
    constexpr int entries = 2;
    constexpr double secondsInRoom = 3.0;
    constexpr int sceneView = ViewIds::firstOfScene + 5;
    constexpr int callsToFillHistory = 9;
    const auto server = BackgroundServer::Start({.listen = {.port = 0}});
    const NetAddress address = server->Address();
    HostileCrowd crowd(address, holders, crowdAddresses);
    const RoomOptions listed{.properties = {{"scene", std::string(200, 'x')}}, .listedProperties = {"scene"}};
    crowd.EnterRooms([&](int index) {
        return EnterRoom{Mode::Create, "Held " + std::to_string(index), listed};
    });
    crowd.Start([](Intruder&, int) {});
    std::vector<std::unique_ptr<Transport>> readers;

    const struct {
        int members;
        bool laden;
    } rooms[] = {{8, false}, {NetLimits::playersPerRoom, true}};
    for (const auto& [members, laden] : rooms) {
        SCOPED_TRACE(std::to_string(members) +
                     (laden ? " members who keep all the history they may" : " members"));
        const std::string name = "Full of " + std::to_string(members);
        std::vector<std::unique_ptr<RemotePlayer>> stayers;
        std::vector<int> cars;
        for (int i = 1; i < members; ++i) {
            auto& stayer = stayers.emplace_back(std::make_unique<RemotePlayer>(address, "Stayer"));
            stayer->Enter(name);
            cars.push_back(stayer->Spawn("coupe"));
            for (int call = 0; laden && call < callsToFillHistory; ++call) {
                stayer->Send(Call{cars.back(), "Paint", {std::string(900, 'p')}, true});
            }
        }
        RemotePlayer comer(address, "Comer");
        std::vector<int> comerCars;
        int said = 0;
        for (int entry = 0; entry < entries; ++entry) {
            for (int i = 0; i < readersAtOnce; ++i) {
                auto& reader = readers.emplace_back(
                    Transport::Dial(address, protocolVersion, CrowdHost(i, crowdAddresses)));
                const PeerId peer = Connected(*reader);
                for (int list = 0; list < listsAsked; ++list) {
                    reader->Send(peer, Encode(EnterLobby{}), Delivery::Reliable);
                }
                reader->Flush();
            }
            const int car = comer.EnterStreaming(name, "coupe", {0});
            comerCars.push_back(car);
            const double leaveAt = SteadySeconds() + secondsInRoom;
            for (int turn = 1; SteadySeconds() < leaveAt; ++turn) {
                comer.Send(StateUpdate{car, {turn}}, Delivery::Unreliable);
                for (std::size_t i = 0; i < stayers.size(); ++i) {
                    stayers[i]->Send(StateUpdate{cars[i], {turn}}, Delivery::Unreliable);
                }
                if (turn % 10 == 0) {
                    comer.Send(Call{sceneView, "ReceiveChatMessage", {"Comer", std::to_string(++said)}});
                }
                std::this_thread::sleep_for(50ms);
            }
            comer.Send(ExitRoom{});
        }
        EXPECT_EQ(comer.Ending(), std::nullopt);
        EXPECT_THAT(comerCars, testing::Each(testing::Gt(0)));
        const auto isChat = [](const Notice& notice) {
            const auto* call = std::get_if<Relayed<Call>>(&notice);
            return call != nullptr && call->message.name == "ReceiveChatMessage";
        };
        EXPECT_EQ(std::ranges::count_if(stayers.front()->TakeAll(), isChat), said);
        for (const auto& stayer : stayers) {
            EXPECT_EQ(stayer->Ending(), std::nullopt);
        }
    }
}

TEST(Transport, DropsForItsShareOfACrowdedQueueOnlyAPeerThatHoldsFarMoreThanAnHonestOne) {
    constexpr int peers = 300;
    constexpr int hoarders = 16;
    // Just short of the 48 MiB of all queues at which a peer may be dropped for its share, counting an
    // overhead of 192 bytes for each packet; the replay takes them past it.
    constexpr std::size_t hoarded = 2570 << 10;
    constexpr std::size_t replay = 300 << 10;
    constexpr std::size_t packet = 1000;
    const auto server = Transport::Listen({.host = "127.0.0.1", .port = 0}, peers);
    constexpr std::size_t connectingAtOnce = 16;
    std::vector<std::unique_ptr<Transport>> clients;
    std::vector<PeerId> numbers;
    const double deadline = SteadySeconds() + 20.0;
    while (numbers.size() < peers && SteadySeconds() < deadline) {
        while (clients.size() < std::min<std::size_t>(peers, numbers.size() + connectingAtOnce)) {
            clients.push_back(Transport::Dial({"127.0.0.1", server->Port()}, protocolVersion));
        }
        for (const auto& client : clients) {
            client->Poll();
        }
        for (const TransportEvent& event : server->Poll(1ms)) {
            if (event.kind == TransportEvent::Kind::Connected) {
                numbers.push_back(event.peer);
            }
        }
    }
    ASSERT_EQ(numbers.size(), peers);
    for (int hoarder = 0; hoarder < hoarders; ++hoarder) {
        for (std::size_t sent = 0; sent < hoarded; sent += packet) {
            server->Send(numbers[hoarder], Bytes(packet), Delivery::Reliable);
        }
    }
    ASSERT_GT(server->QueuedBytes(), std::size_t{47} << 20);
    for (std::size_t sent = 0; sent < replay; sent += packet) {
        server->Send(numbers.back(), Bytes(packet), Delivery::Reliable);
    }
    const std::vector<TransportEvent> events = server->Poll();
    EXPECT_TRUE(std::ranges::none_of(events, [&](const TransportEvent& event) {
        return event.kind == TransportEvent::Kind::Closed && event.peer == numbers.back();
    }));
}

/// In MiB.
double ResidentMemory(int process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024.0;
        }
    }
    return 0.0;
}

// Each of 320 members of 20 rooms buys close to 400 kB of notices to its room at once, 120 MB together, and
// every one of them reads: nobody holds more than an honest peer may, so only the bound of all queues
// together, 48 MiB, can keep the server small, and it must do so without dropping anyone.
TEST(ServerQueues, KeepsTheQueueOfAllPeersWithinItsBoundWhenACrowdThatReadsSpendsItsBurstAtOnce) {
    constexpr int rooms = 20;
    constexpr double mostMiB = 48.0;
    const ServerProcess server(ChildProcess::Log::Discarded);
    HonestPair pair(server.address);
    const double before = ResidentMemory(server.Id());
    HostileCrowd crowd(server.address, rooms * NetLimits::playersPerRoom, crowdAddresses);
    crowd.EnterRooms([](int index) {
        return EnterRoom{Mode::JoinOrCreate, std::to_string(index / NetLimits::playersPerRoom)};
    });
    auto names = std::make_shared<int>(0);
    auto spent = std::make_shared<std::set<int>>();
    crowd.Start([names, spent](Intruder& intruder, int index) {
        if (intruder.IsWelcomed() && spent->insert(index).second) {
            while (intruder.TrySend(SetProfile{"Name " + std::to_string(++*names)})) {
            }
        }
    });
    double most = 0.0;
    for (int turn = 0; turn < 100; ++turn) {
        pair.Talk();
        most = std::max(most, ResidentMemory(server.Id()));
        std::this_thread::sleep_for(50ms);
    }
    crowd.Stop();
    if (freedMemoryIsReturned) {
        // Every packet is freed once it is taken, so the sanitizer's allocator would keep them all.
        EXPECT_LT(most - before, mostMiB);
    }
    EXPECT_EQ(crowd.StillConnected(), crowd.Size());
    pair.ExpectUnharmed();
}

TEST(ServerQueues, KeepsLittleOfMessagesThatAreNeverFinishedAndGivesItBack) {
    constexpr int peers = 600;
    constexpr double mostMiB = 24.0;
    constexpr double leftMiB = 4.0;
    enum class Sent { OneFragmentADatagram, AllInOneDatagram };
    const struct {
        int count;
        std::size_t bytes;
        Sent sent;
    } unfinished[] = {{4, 64 << 10, Sent::OneFragmentADatagram},
                      {64, 4 << 10, Sent::OneFragmentADatagram},
                      {160, 4 << 10, Sent::AllInOneDatagram}};
    const ServerProcess server(ChildProcess::Log::Discarded);
    HonestPair pair(server.address);
    const double before = ResidentMemory(server.Id());
    for (const auto& [count, bytes, sent] : unfinished) {
        SCOPED_TRACE(std::to_string(count) + " of " + std::to_string(bytes) + " bytes each" +
                     (sent == Sent::AllInOneDatagram ? ", in one datagram" : ""));
        double most = 0.0;
        {
            std::vector<std::unique_ptr<RawPeer>> crowd;
            for (int i = 0; i < peers; ++i) {
                crowd.push_back(std::make_unique<RawPeer>(server.address, CrowdHost(i, crowdAddresses)));
                if (!crowd.back()->Enter()) {
                    crowd.pop_back();
                }
            }
            // Until the server has taken them in: what comes before is refused.
            std::this_thread::sleep_for(100ms);
            for (std::size_t i = 0; i < crowd.size(); ++i) {
                if (sent == Sent::AllInOneDatagram) {
                    crowd[i]->SendPacked(count, bytes);
                } else {
                    crowd[i]->SendUnfinished(count, bytes);
                }
                if (i % 50 == 0) {
                    pair.Talk();
                    most = std::max(most, ResidentMemory(server.Id()));
                }
            }
            std::this_thread::sleep_for(200ms);
            most = std::max(most, ResidentMemory(server.Id()));
        }
        EXPECT_LT(most - before, mostMiB);
        const double deadline = SteadySeconds() + 20.0;
        while (freedMemoryIsReturned && ResidentMemory(server.Id()) - before > leftMiB &&
               SteadySeconds() < deadline) {
            pair.Talk();
            std::this_thread::sleep_for(100ms);
        }
        if (freedMemoryIsReturned) {
            EXPECT_LT(ResidentMemory(server.Id()) - before, leftMiB);
        }
    }
    pair.ExpectUnharmed();
}

}  // namespace
}  // namespace driftline::net

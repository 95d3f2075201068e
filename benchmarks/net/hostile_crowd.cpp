#include "net_support/hostile_crowd.h"

#include <benchmark/benchmark.h>

#include <thread>

#include "engine/net/protocol/view_id.h"
#include "net/process_measures.h"
#include "net_support/child_process.h"

namespace driftline::net {
namespace {

using Mode = EnterRoom::Mode;
using Crowds = std::vector<std::unique_ptr<HostileCrowd>>;

constexpr double attackSeconds = 10.0;
constexpr double settlingSeconds = 9.0;
constexpr double streamInterval = 0.1;
constexpr double chatInterval = 0.5;
constexpr double pingInterval = 0.02;
constexpr double secondsToGather = 30.0;
constexpr int sceneView = ViewIds::firstOfScene + 5;
constexpr std::string_view honestRoom = "Honest";

Call Chat(std::string text) {
    return {sceneView, "ReceiveChatMessage", {std::string("x"), std::move(text)}};
}

/// A player who streams a car, chats now and then, pings often, and counts what reaches them from the others.
class Honest {
public:
    Honest(const NetAddress& server, std::string_view room)
        : transport(Transport::Dial(server, protocolVersion)), room(room) {}

    bool IsInRoom() const { return car != 0; }
    bool IsConnected() const { return !closed; }

    void Pump(double now) {
        for (const TransportEvent& event : transport->Poll()) {
            if (event.kind == TransportEvent::Kind::Connected) {
                server = event.peer;
                Send(EnterRoom{Mode::JoinOrCreate, room});
            } else if (event.kind == TransportEvent::Kind::Closed) {
                closed = true;
            } else if (const std::optional<Notice> notice = DecodeNotice(event.bytes)) {
                std::visit([&](const auto& heard) { Hear(heard, now); }, *notice);
            }
        }
    }

    void Act(double now) {
        if (!IsInRoom() || closed) {
            return;
        }
        if (now >= nextUpdate) {
            nextUpdate = now + streamInterval;
            Send(StateUpdate{car, {1.0f}}, Delivery::Unreliable);
            ++updatesSent;
        }
        if (now >= nextChat) {
            nextChat = now + chatInterval;
            Send(Chat("honest"));
            ++chatsSent;
        }
        if (now >= nextPing && pingSentAt < 0.0) {
            nextPing = now + pingInterval;
            pingSentAt = now;
            Send(Ping{++pings});
        }
        transport->Flush();
    }

    std::vector<double> roundTrips;  ///< Of pings, in seconds.
    int chatsSent = 0;
    int updatesSent = 0;
    int honestChatsHeard = 0;
    int updatesHeard = 0;

private:
    void Send(const Request& request, Delivery delivery = Delivery::Reliable) {
        transport->Send(server, Encode(request), delivery);
    }

    void Hear(const RoomEntered& entered, double /*now*/) {
        car = ViewIds::OfObject(entered.number, 1);
        Send(SpawnObject{car, "Player Cars/Target"});
    }
    void Hear(const Pong& pong, double now) {
        if (pong.serial == pings && pingSentAt >= 0.0) {
            roundTrips.push_back(now - pingSentAt);
            pingSentAt = -1.0;
        }
    }
    void Hear(const Relayed<Call>& call, double /*now*/) {
        const NetValues& arguments = call.message.arguments;
        honestChatsHeard += arguments.size() == 2 && arguments[1] == NetValue("honest") ? 1 : 0;
    }
    void Hear(const Relayed<StateUpdate>& /*update*/, double /*now*/) { ++updatesHeard; }
    void Hear(const auto& /*other*/, double /*now*/) {}

    std::unique_ptr<Transport> transport;
    std::string room;
    PeerId server = 0;
    bool closed = false;
    int car = 0;
    int pings = 0;
    double pingSentAt = -1.0;
    double nextUpdate = 0.0;
    double nextChat = 0.0;
    double nextPing = 0.0;
};

/// Two honest players in one room, and a bystander alone in another.
class Honesty {
public:
    Honesty(const NetAddress& server, int serverProcess) : serverProcess(serverProcess) {
        players.push_back(std::make_unique<Honest>(server, honestRoom));
        players.push_back(std::make_unique<Honest>(server, honestRoom));
        players.push_back(std::make_unique<Honest>(server, "Aside"));
    }

    bool Gather() {
        const double deadline = SteadySeconds() + secondsToGather;
        while (!std::ranges::all_of(players, &Honest::IsInRoom) && SteadySeconds() < deadline) {
            PlayFor(0.1, false);
        }
        return std::ranges::all_of(players, &Honest::IsInRoom);
    }

    /// Gives the largest resident memory of the server meanwhile, in MiB. Without acting, only listens.
    double PlayFor(double seconds, bool acting = true) {
        double largest = 0.0;
        const double end = SteadySeconds() + seconds;
        for (double now = SteadySeconds(); now < end; now = SteadySeconds()) {
            for (const auto& player : players) {
                player->Pump(now);
                if (acting) {
                    player->Act(now);
                }
            }
            largest = std::max(largest, Mebibytes(serverProcess, "VmRSS:"));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return largest;
    }

    Honest& Bystander() { return *players.back(); }

    void Report(benchmark::State& state) {
        const Honest& first = *players[0];
        const Honest& second = *players[1];
        const int chats = first.chatsSent + second.chatsSent;
        state.counters["honest_dropped"] = static_cast<double>(
            std::ranges::count_if(players, [](const auto& player) { return !player->IsConnected(); }));
        state.counters["honest_chats_lost"] = 2 * chats - first.honestChatsHeard - second.honestChatsHeard;
        state.counters["honest_cars_heard"] = static_cast<double>(first.updatesHeard + second.updatesHeard) /
                                              (first.updatesSent + second.updatesSent);
        std::vector<double> roundTrips = Bystander().roundTrips;
        state.counters["bystander_ping_p50_ms"] = Milliseconds(roundTrips, 50.0);
        state.counters["bystander_ping_p99_ms"] = Milliseconds(roundTrips, 99.0);
    }

private:
    int serverProcess;
    std::vector<std::unique_ptr<Honest>> players;
};

using Attack = std::function<Crowds(const NetAddress& server)>;

/// Intruders who each send the smallest chat as often as they may, in their rooms of 16.
Crowds ChatFlood(const NetAddress& server, int intruders, std::function<std::string(int index)> room) {
    Crowds crowds;
    crowds.push_back(std::make_unique<HostileCrowd>(server, intruders));
    crowds.back()->EnterRooms([&](int index) { return EnterRoom{Mode::JoinOrCreate, room(index)}; });
    crowds.back()->Start([](Intruder& intruder, int) {
        while (intruder.TrySend(Chat(""))) {
        }
    });
    return crowds;
}

/// Intruders who join the honest room by name and leave it at once, three at a time, each as often as it may.
Crowds Churn(const NetAddress& server) {
    constexpr int intruders = 300;
    constexpr int atOnce = 3;
    constexpr double turnsPerSecond = 20.0;
    Crowds crowds;
    crowds.push_back(std::make_unique<HostileCrowd>(server, intruders));
    crowds.back()->Start([](Intruder& intruder, int index) {
        const auto turn = static_cast<int>(SteadySeconds() * turnsPerSecond) % (intruders / atOnce);
        if (intruder.AwaitsRoom()) {
            return;
        }
        if (intruder.Number() != 0) {
            intruder.TrySend(ExitRoom{});
        } else if (index / atOnce == turn) {
            intruder.TrySend(EnterRoom{Mode::Join, std::string(honestRoom)});
        }
    });
    return crowds;
}

/// Intruders who hold rooms with a long listed property, and others who ask for the room list again and
/// again, and then read only once a second.
Crowds SlowReaders(const NetAddress& server) {
    constexpr int asked = 30;
    const RoomOptions listed{.properties = {{"scene", std::string(1000, 'x')}},
                             .listedProperties = {"scene"}};
    Crowds crowds;
    crowds.push_back(std::make_unique<HostileCrowd>(server, 100));
    crowds.back()->EnterRooms([&](int index) {
        return EnterRoom{Mode::Create, fmt::format("Hold {}", index), listed};
    });
    crowds.back()->Start([](Intruder&, int) {});
    crowds.push_back(std::make_unique<HostileCrowd>(server, 100));
    crowds.back()->Start(
        [](Intruder& intruder, int) {
            while (intruder.Sent() < asked && intruder.TrySend(EnterLobby{})) {
            }
        },
        1.0);
    return crowds;
}

/// A real driftline-server with honest players and a bystander, while a crowd attacks it and after it has
/// gone.
void UnderAttack(benchmark::State& state, const Attack& attack) {
    AllowManySockets();
    // All of its players come from one address.
    const ServerProcess server(ChildProcess::Log::Discarded, {"--connections-per-address", "2000"});
    Honesty honesty(server.address, server.Id());
    if (!honesty.Gather()) {
        state.SkipWithError("the honest players did not get into their rooms");
        return;
    }
    honesty.PlayFor(1.0);
    state.counters["MiB_before"] = Mebibytes(server.Id(), "VmRSS:");
    for ([[maybe_unused]] auto iteration : state) {
        Crowds crowds = attack(server.address);
        state.counters["MiB_during"] = honesty.PlayFor(attackSeconds);
        int left = 0;
        for (const auto& crowd : crowds) {
            crowd->Stop();
            left += crowd->StillConnected();
        }
        state.counters["intruders_left"] = left;
    }
    honesty.PlayFor(settlingSeconds);
    honesty.PlayFor(1.0, false);
    state.counters["MiB_after"] = Mebibytes(server.Id(), "VmRSS:");
    honesty.Report(state);
}

void ChatFloodInTheRoom(benchmark::State& state) {
    UnderAttack(state, [](const NetAddress& server) {
        return ChatFlood(server, 14, [](int) { return std::string(honestRoom); });
    });
}

void ChatFloodInSixRooms(benchmark::State& state) {
    UnderAttack(state, [](const NetAddress& server) {
        return ChatFlood(server, 6 * 16, [](int index) { return fmt::format("Busy {}", index / 16); });
    });
}

void ChurnThroughTheRoom(benchmark::State& state) {
    UnderAttack(state, Churn);
}

void SlowReadersOfTheLobby(benchmark::State& state) {
    UnderAttack(state, SlowReaders);
}

BENCHMARK(ChatFloodInTheRoom)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ChatFloodInSixRooms)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ChurnThroughTheRoom)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(SlowReadersOfTheLobby)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace driftline::net

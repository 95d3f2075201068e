#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/net/protocol/codec.h"
#include "engine/net/protocol/transport.h"
#include "engine/net/protocol/view_id.h"
#include "net/honest_player.h"
#include "net/printed_table.h"
#include "net/process_measures.h"
#include "net_support/child_process.h"

namespace driftline::net {
namespace {

constexpr int playersPerRoom = 4;
constexpr double streamInterval = 0.1;
constexpr int updatesPerCall = 10;
constexpr double drivingSeconds = 15.0;
constexpr double drainingSeconds = 2.0;
constexpr double secondsToGather = 60.0;
constexpr int joiningAtOnce = 50;

PrintedTable table("1000 players in 250 rooms",
                   {"server", "cores", "MiB", "updates; calls lost", "relay delay ms p50; p99"});

struct Tally {
    std::vector<double> delays;  ///< From a sender's socket to a receiver's, in seconds.
    std::int64_t updatesSent = 0;
    std::int64_t callsSent = 0;
    std::int64_t callsInOrder = 0;
};

/// A car's state whose first two values tell when it was sent.
NetValues StampedCarState(double time) {
    return CarState({static_cast<int>(time), static_cast<float>(time - std::floor(time))});
}

/// A player on a socket of their own.
class Driver {
public:
    Driver(const NetAddress& server, int index, Tally& tally)
        : transport(Transport::Dial(server, protocolVersion)),
          room(std::to_string(index / playersPerRoom)),
          tally(tally) {}

    bool IsInRoom() const { return car != 0; }

    void Listen() {
        for (const TransportEvent& event : transport->Poll()) {
            server = event.peer;
            if (event.kind == TransportEvent::Kind::Received) {
                std::visit([this](const auto& notice) { Hear(notice); }, DecodeNotice(event.bytes).value());
            }
        }
    }

    void Drive() {
        Send(StateUpdate{car, StampedCarState(SteadySeconds())}, Delivery::Unreliable);
        ++tally.updatesSent;
        if (++updates % updatesPerCall == 0) {
            Send(Call{car, "Chat", {++calls}});
            ++tally.callsSent;
        }
        transport->Flush();
    }

private:
    void Send(const Request& request, Delivery delivery = Delivery::Reliable) {
        transport->Send(server, Encode(request), delivery);
    }

    void Hear(const Welcome& /*welcome*/) {
        Send(EnterRoom{EnterRoom::Mode::JoinOrCreate, room, {.maxPlayers = playersPerRoom}});
    }

    void Hear(const RoomEntered& entered) {
        car = ViewIds::OfObject(entered.number, 1);
        Send(SpawnObject{car, "Player Cars/Target"});
    }

    void Hear(const Relayed<StateUpdate>& update) {
        const NetValues& values = update.message.values;
        tally.delays.push_back(SteadySeconds() - std::get<int>(values[0]) - std::get<float>(values[1]));
    }

    void Hear(const Relayed<Call>& call) {
        tally.callsInOrder += std::get<int>(call.message.arguments[0]) == ++callsFrom[call.sender] ? 1 : 0;
    }

    void Hear(const auto& /*other*/) {}

    std::unique_ptr<Transport> transport;
    std::string room;
    Tally& tally;
    PeerId server = 0;
    int car = 0;
    int updates = 0;
    int calls = 0;
    std::map<int, int> callsFrom;
};

void ListenAll(std::span<Driver> drivers) {
    for (Driver& driver : drivers) {
        driver.Listen();
    }
}

std::vector<Driver> Gather(const NetAddress& server, int count, Tally& tally) {
    std::vector<Driver> drivers;
    const double deadline = SteadySeconds() + secondsToGather;
    for (int inRooms = 0; inRooms < count && SteadySeconds() < deadline;) {
        while (Count(drivers) < std::min(count, inRooms + joiningAtOnce)) {
            drivers.emplace_back(server, Count(drivers), tally);
        }
        ListenAll(drivers);
        inRooms = static_cast<int>(std::ranges::count_if(drivers, &Driver::IsInRoom));
    }
    return drivers;
}

/// The drivers take turns, spread evenly over the interval. A delay includes the time that a packet lies at
/// its socket until the sweep over all of them comes by.
void Drive(std::span<Driver> drivers) {
    const double turnSeconds = streamInterval / Count(drivers);
    const double start = SteadySeconds();
    for (int turn = 0, listener = 0; SteadySeconds() < start + drivingSeconds; ++listener) {
        for (; start + turn * turnSeconds <= SteadySeconds(); ++turn) {
            drivers[turn % drivers.size()].Drive();
        }
        drivers[listener % drivers.size()].Listen();
    }
    while (SteadySeconds() < start + drivingSeconds + drainingSeconds) {
        ListenAll(drivers);
    }
}

/// A real driftline-server under full rooms of players who each stream a car and make a call a second.
void ServerUnderLoad(benchmark::State& state, const std::string& name, const std::string& program) {
    AllowManySockets();
    // All of its players come from one address.
    const ServerProcess server(ChildProcess::Log::Discarded, {"--connections-per-address", "2000"}, program);
    Tally tally;
    std::vector<Driver> drivers = Gather(server.address, static_cast<int>(state.range()), tally);
    if (std::ranges::count_if(drivers, &Driver::IsInRoom) < state.range()) {
        state.SkipWithError("not every player got into a room");
        return;
    }
    const double usedBefore = ProcessorSeconds(server.Id());
    for ([[maybe_unused]] auto iteration : state) {
        Drive(drivers);
    }
    state.counters["server_cores"] = (ProcessorSeconds(server.Id()) - usedBefore) / drivingSeconds;
    state.counters["server_MiB"] = Mebibytes(server.Id(), "VmHWM:");
    state.counters["updates_sent"] = static_cast<double>(tally.updatesSent);
    state.counters["updates_lost"] =
        static_cast<double>(tally.updatesSent * (playersPerRoom - 1) - Count(tally.delays));
    state.counters["calls_lost"] = static_cast<double>(tally.callsSent * playersPerRoom - tally.callsInOrder);
    state.counters["delay_p50_ms"] = Milliseconds(tally.delays, 50.0);
    state.counters["delay_p99_ms"] = Milliseconds(tally.delays, 99.0);
    table.Add({name, fmt::format("{:.2f}", state.counters["server_cores"].value),
               fmt::format("{:.1f}", state.counters["server_MiB"].value),
               fmt::format("{:.0f}; {:.0f}", state.counters["updates_lost"].value,
                           state.counters["calls_lost"].value),
               fmt::format("{:.1f}; {:.1f}", state.counters["delay_p50_ms"].value,
                           state.counters["delay_p99_ms"].value)});
}
const bool registered = [] {
    for (const MeasuredServer& measured : ServersToMeasure()) {
        RegisterOneRun(fmt::format("ServerUnderLoad/server:{}", measured.name), [measured](
                                                                                    benchmark::State& state) {
            ServerUnderLoad(state, measured.name, measured.program);
        })->Arg(1000);
    }
    return true;
}();

}  // namespace
}  // namespace driftline::net

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/view_id.h"
#include "net_support/child_process.h"
#include "net_support/remote_player.h"

namespace driftline::net {
namespace {

constexpr int sceneView = ViewIds::firstOfScene + 5;
/// An evening's talk: each player says this much, and the chat is kept for latecomers.
constexpr int chatsEach = 20;
constexpr std::size_t chatLetters = 60;

/// A full room of honest players who each drive a car and chat, and what the last of them to come in hears
/// of it: the answer to its entry and the replay of the objects and buffered calls.
void HonestRoomHistory(benchmark::State& state) {
    const ServerProcess server(ChildProcess::Log::Discarded);
    std::vector<std::unique_ptr<RemotePlayer>> players;
    for (int i = 1; i < NetLimits::playersPerRoom; ++i) {
        auto& player = *players.emplace_back(
            std::make_unique<RemotePlayer>(server.address, fmt::format("Driver {}", i)));
        player.Enter("Evening");
        player.Spawn("Player Cars/Coupe");
        for (int chat = 0; chat < chatsEach; ++chat) {
            player.Send(Call{
                sceneView, "RPCChat", {fmt::format("Driver {}", i), std::string(chatLetters, 'c')}, true});
        }
    }
    double replayBytes = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        RemotePlayer latecomer(server.address, "Latecomer");
        latecomer.Send(EnterRoom{EnterRoom::Mode::Join, "Evening"});
        for (const Notice& notice : latecomer.TakeAll()) {
            replayBytes += static_cast<double>(Encode(notice).size());
        }
    }
    state.counters["players"] = NetLimits::playersPerRoom;
    state.counters["replay_KiB"] = replayBytes / 1024.0;
    // What the room may keep: every player's objects and buffered calls at their share.
    state.counters["share_of_bound"] =
        replayBytes / (NetLimits::playersPerRoom * static_cast<double>(NetLimits::historyBytesPerPlayer));
}
BENCHMARK(HonestRoomHistory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace driftline::net

#include <benchmark/benchmark.h>

#include <thread>

#include "net/attacks.h"
#include "net/honest_pair.h"
#include "net/process_measures.h"
#include "net_support/child_process.h"

namespace driftline::net {
namespace {

/// From the start of the crowd's gathering to its leaving.
constexpr double attackSeconds = 4.0;
constexpr double newcomerAfterSeconds = 1.0;
/// After the crowd has left, when the server should have given back what it held for it.
constexpr double settlingSeconds = 4.0;
constexpr double newcomerWait = 5.0;
constexpr int spreadAddresses = 64;

void Report(benchmark::State& state, const HonestTally& honest, const Arrival& during, const Arrival& after) {
    state.counters["ping_p50_ms"] = honest.pingP50Ms;
    state.counters["ping_p99_ms"] = honest.pingP99Ms;
    state.counters["cars_heard"] = honest.carsHeard;
    state.counters["honest_dropped"] = honest.dropped;
    state.counters["chats_lost"] = honest.chatsLost;
    state.counters["newcomer_during_s"] = during.seconds;
    state.counters["newcomer_after_s"] = after.seconds;
    std::string label;
    for (const auto& [when, arrival] : {std::pair{"during", during}, std::pair{"after", after}}) {
        label += arrival.failure.empty() ? "" : fmt::format("newcomer {} {}; ", when, arrival.failure);
    }
    state.SetLabel(label);
}

/// A real driftline-server with an honest pair in a process of its own, while a crowd attacks it and after it
/// has left, with a newcomer each time.
void UnderAttack(benchmark::State& state, const Attack& attack, int addresses) {
    AllowManySockets();
    const ServerProcess server(ChildProcess::Log::Discarded);
    HonestPairProcess pair(server.address);
    if (!pair.IsReady()) {
        state.SkipWithError("the honest pair did not get into its room");
        return;
    }
    state.counters["MiB_before"] = Mebibytes(server.Id(), "VmRSS:");
    pair.StartCounting();
    Arrival during;
    CrowdTally crowd;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = SteadySeconds();
        Onslaught onslaught = attack(server.address, addresses);
        state.counters["gathering_s"] = SteadySeconds() - start;
        during = TimeANewcomer(server.address, "Newcomer during", newcomerWait);
        SleepUntil(start + attackSeconds);
        crowd = Disperse(onslaught);
    }
    const double left = SteadySeconds();
    SleepUntil(left + newcomerAfterSeconds);
    const Arrival after = TimeANewcomer(server.address, "Newcomer after", newcomerWait);
    SleepUntil(left + settlingSeconds);
    state.counters["MiB_after"] = Mebibytes(server.Id(), "VmRSS:");
    state.counters["MiB_peak"] = Mebibytes(server.Id(), "VmHWM:");
    state.counters["intruders"] = crowd.intruders;
    state.counters["intruders_left"] = crowd.left;
    state.counters["intruder_requests"] = crowd.sent;
    const std::optional<HonestTally> honest = pair.Finish();
    if (!honest) {
        state.SkipWithError("the honest pair gave no tally");
        return;
    }
    Report(state, *honest, during, after);
}

const bool registered = [] {
    for (const NamedAttack& named : Attacks()) {
        for (const int addresses : {1, spreadAddresses}) {
            RegisterOneRun(fmt::format("{}/from:{}", named.name, addresses),
                           [attack = named.attack, addresses](benchmark::State& state) {
                               UnderAttack(state, attack, addresses);
                           });
        }
    }
    return true;
}();

}  // namespace
}  // namespace driftline::net

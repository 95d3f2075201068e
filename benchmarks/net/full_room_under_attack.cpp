#include <benchmark/benchmark.h>
#include <sys/wait.h>

#include <cstring>

#include "net/attacks_on_fairness.h"
#include "net/honest_pair.h"
#include "net/honest_room.h"
#include "net/printed_table.h"
#include "net/process_measures.h"
#include "net_support/child_process.h"

namespace driftline::net {
namespace {

/// Once a newcomer has waited so long, it was shut out.
constexpr double newcomerWait = 6.0;
/// What a newcomer may wait at most: one retry of its handshake.
constexpr double fairWait = 2.0;
constexpr double pauseBetweenNewcomers = 0.25;
constexpr double newcomerAfterSeconds = 1.0;
/// When the honest players come back to a server that an attack met empty.
constexpr double arrivalOnAnEmptyServer = 1.0;
/// After the crowd has left, when the server should have given back what it held for it.
constexpr double settlingSeconds = 4.0;
/// Addresses that no crowd comes from, each of them with nothing in flight when a newcomer dials from it.
constexpr int firstNewcomerHost = 200;
constexpr int newcomerHosts = 55;

/// With another build of the server, its figures come first in each cell.
PrintedTable table("A full room of 8 beside each attack on the door and the queues",
                   {"attack", "from", "crashed", "newcomers in 2 s; longest wait", "newcomer after",
                    "honest dropped", "re-entries", "slow member: chat lines; cars heard",
                    "others: cars heard; ping p99", "MiB peak; 4 s after"},
                   2);

/// The signal that ended the process, 0 when it exited, or nothing while it runs. It stays to be waited for.
std::optional<int> Ended(int process) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(process), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        info.si_pid == 0) {
        return std::nullopt;
    }
    return info.si_code == CLD_EXITED ? 0 : info.si_status;
}

/// A newcomer who dials again at once whenever its attempt ends, until it is in a room or the wait is over.
Arrival PatientNewcomer(const NetAddress& server, int index) {
    const std::string from = fmt::format("127.0.0.{}", firstNewcomerHost + index % newcomerHosts);
    const std::string room = fmt::format("Newcomer {}", index);
    const double start = SteadySeconds();
    for (;;) {
        const double left = start + newcomerWait - SteadySeconds();
        const Arrival arrival = TimeANewcomer(server, room, left, from);
        if (arrival.failure.empty() || SteadySeconds() >= start + newcomerWait) {
            return {SteadySeconds() - start, arrival.failure};
        }
    }
}

struct Newcomers {
    int count = 0;
    int inTime = 0;  ///< In a room within the fair wait.
    double longest = 0.0;
};

/// Newcomers in a row, each from an address of its own, until `end`.
Newcomers NewcomersUntil(const NetAddress& server, double end) {
    Newcomers newcomers;
    while (SteadySeconds() < end) {
        const Arrival arrival = PatientNewcomer(server, newcomers.count++);
        newcomers.inTime += arrival.failure.empty() && arrival.seconds <= fairWait ? 1 : 0;
        newcomers.longest = std::max(newcomers.longest, arrival.seconds);
        SleepUntil(SteadySeconds() + pauseBetweenNewcomers);
    }
    return newcomers;
}

std::string Wait(double seconds) {
    return seconds < 1.0 ? fmt::format("{:.0f} ms", seconds * 1000.0) : fmt::format("{:.1f} s", seconds);
}

std::string Percent(double share) {
    return fmt::format("{:.0f} %", share * 100.0);
}

/// `slowDroppedAfter` the seconds of counting, or 0 while the slow member is kept.
std::string Dropped(bool gathered, double dropped, double slowDroppedAfter) {
    if (!gathered) {
        return fmt::format("could not gather; {}/8", dropped);
    }
    const std::string slow =
        slowDroppedAfter > 0.0 ? fmt::format(", the slow one after {:.0f} s", slowDroppedAfter) : "";
    return fmt::format("{}/8{}", dropped, slow);
}

struct Measures {
    std::optional<int> ended;
    Newcomers during;
    Arrival after;
    double peak = 0.0;
    double settled = 0.0;
    bool roomGathered = false;
};

/// The line of the table.
std::vector<std::string> Row(std::vector<std::string> names, const Measures& measures, const Figures& room) {
    const auto figure = [&](const std::string& name) { return room.contains(name) ? room.at(name) : 0.0; };
    const char* signal = measures.ended ? sigabbrev_np(*measures.ended) : nullptr;
    const std::string crashed = measures.ended ? fmt::format("✗ {}", signal ? signal : "exit") : "no";
    const std::string after = measures.after.failure.empty()
                                  ? Wait(measures.after.seconds)
                                  : fmt::format("{} ✗", Wait(measures.after.seconds));
    const std::string memory =
        measures.ended ? "–" : fmt::format("{:.0f}; {:.0f}", measures.peak, measures.settled);
    names.insert(names.end(),
                 {crashed,
                  fmt::format("{}/{}; {}", measures.during.inTime, measures.during.count,
                              Wait(measures.during.longest)),
                  after, Dropped(measures.roomGathered, figure("dropped"), figure("slowDroppedAfter")),
                  fmt::format("{:.0f}", figure("entries")),
                  fmt::format("{:.0f}/{:.0f}; {}", figure("slowChatsHeard"), figure("slowChatsSent"),
                              Percent(figure("slowCarsHeard"))),
                  fmt::format("{}; {:.1f} ms", Percent(figure("carsHeard")), figure("pingP99Ms")), memory});
    return names;
}

void Report(benchmark::State& state, const std::vector<std::string>& names, const Measures& measures,
            const Figures& room) {
    state.counters["crashed"] = measures.ended.has_value() ? 1 : 0;
    state.counters["room_gathered"] = measures.roomGathered ? 1 : 0;
    state.counters["newcomers"] = measures.during.count;
    state.counters["newcomers_in_2s"] = measures.during.inTime;
    state.counters["newcomer_longest_s"] = measures.during.longest;
    state.counters["newcomer_after_s"] = measures.after.seconds;
    state.counters["MiB_peak"] = measures.peak;
    state.counters["MiB_after"] = measures.settled;
    for (const auto& [name, value] : room) {
        state.counters[name] = value;
    }
    table.Add(Row(names, measures, room));
}

/// A real driftline-server with a full honest room in a process of its own, while an attack lasts and after
/// it has ended, with newcomers throughout. The room gathers before the attack, or beside one that starts on
/// a server that has just started.
void FullRoomUnderAttack(benchmark::State& state, const LastingAttack& attack, int addresses,
                         const std::vector<std::string>& names, const std::string& program) {
    AllowManySockets();
    const ServerProcess server(ChildProcess::Log::Discarded, {}, program);
    std::optional<HonestRoomProcess> room;
    if (!attack.onAnEmptyServer) {
        room.emplace(server.address);
    }
    Measures measures;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = SteadySeconds();
        Onslaught onslaught = attack.attack(server.address, addresses);
        state.counters["gathering_s"] = SteadySeconds() - start;
        if (!room) {
            SleepUntil(start + arrivalOnAnEmptyServer);
            room.emplace(server.address);
        }
        room->StartCounting();
        measures.during = NewcomersUntil(server.address, SteadySeconds() + attack.seconds);
        const CrowdTally crowd = Disperse(onslaught);
        state.counters["intruders"] = crowd.intruders;
        state.counters["intruders_left"] = crowd.left;
    }
    const double left = SteadySeconds();
    SleepUntil(left + newcomerAfterSeconds);
    measures.after = PatientNewcomer(server.address, newcomerHosts - 1);
    SleepUntil(left + settlingSeconds);
    measures.ended = Ended(server.Id());
    measures.peak = Mebibytes(server.Id(), "VmHWM:");
    measures.settled = Mebibytes(server.Id(), "VmRSS:");
    measures.roomGathered = room->IsReady();
    const std::optional<Figures> figures = room->Finish();
    if (!figures) {
        state.SkipWithError("the honest room gave no tally");
        return;
    }
    Report(state, names, measures, *figures);
}

const bool registered = [] {
    for (const MeasuredServer& measured : ServersToMeasure()) {
        for (const LastingAttack& attack : AttacksOnFairness()) {
            const std::vector<int> spreads = attack.spreads.empty() ? std::vector{0} : attack.spreads;
            for (const int addresses : spreads) {
                const std::string from = addresses == 0 ? "–" : std::to_string(addresses);
                const std::vector<std::string> names{attack.name, from};
                RegisterOneRun(fmt::format("{}/from:{}/server:{}", attack.name, addresses, measured.name),
                               [=](benchmark::State& state) {
                                   FullRoomUnderAttack(state, attack, addresses, names, measured.program);
                               });
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace driftline::net

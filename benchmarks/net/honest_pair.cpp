#include "net/honest_pair.h"

#include <fmt/core.h>

#include <thread>

#include "net/attacks.h"
#include "net/honest_player.h"
#include "net/process_measures.h"

namespace driftline::net {
namespace {

constexpr double secondsToGather = 30.0;
/// For what is on its way when the pair stops.
constexpr double drainSeconds = 0.5;

/// Two players in a room of their own.
class Pair : public Game {
public:
    explicit Pair(const NetAddress& server) : first(server, seat), second(server, seat) {}

    bool Gather() override {
        const double deadline = SteadySeconds() + secondsToGather;
        while (!(first.IsInRoom() && second.IsInRoom()) && SteadySeconds() < deadline) {
            Step(false);
        }
        return first.IsInRoom() && second.IsInRoom();
    }

    void Play() override { Step(true); }

    void StartCounting() override {
        first.StartCounting();
        second.StartCounting();
    }

    Figures Tally() override {
        const double end = SteadySeconds() + drainSeconds;
        while (SteadySeconds() < end) {
            Step(false);
        }
        std::vector<double> roundTrips = first.roundTrips;
        roundTrips.insert(roundTrips.end(), second.roundTrips.begin(), second.roundTrips.end());
        const int chatsSent = first.chatsSaid + second.chatsSaid;
        const int updatesSent = first.updatesSent + second.updatesSent;
        return {
            {"dropped", (first.IsConnected() ? 0 : 1) + (second.IsConnected() ? 0 : 1)},
            {"chatsSent", chatsSent},
            {"chatsLost", chatsSent - first.chatsHeard - second.chatsHeard},
            {"carsHeard", static_cast<double>(first.updatesHeard + second.updatesHeard) / updatesSent},
            {"pingP50Ms", Milliseconds(roundTrips, 50.0)},
            {"pingP99Ms", Milliseconds(roundTrips, 99.0)},
        };
    }

private:
    void Step(bool acting) {
        const double now = SteadySeconds();
        for (HonestPlayer* player : {&first, &second}) {
            player->Pump(now);
            if (acting) {
                player->Act(now);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    static inline const Seat seat{std::string(honestRoom)};
    HonestPlayer first;
    HonestPlayer second;
};

}  // namespace

HonestPairProcess::HonestPairProcess(const NetAddress& server)
    : process([&server] { return std::make_unique<Pair>(server); }) {}

std::optional<HonestTally> HonestPairProcess::Finish() {
    const std::optional<Figures> figures = process.Finish();
    if (!figures) {
        return std::nullopt;
    }
    const auto figure = [&](const std::string& name) {
        return figures->contains(name) ? figures->at(name) : 0.0;
    };
    return HonestTally{
        .dropped = static_cast<int>(figure("dropped")),
        .chatsSent = static_cast<int>(figure("chatsSent")),
        .chatsLost = static_cast<int>(figure("chatsLost")),
        .carsHeard = figure("carsHeard"),
        .pingP50Ms = figure("pingP50Ms"),
        .pingP99Ms = figure("pingP99Ms"),
    };
}

Arrival TimeANewcomer(const NetAddress& server, const std::string& room, double waitSeconds,
                      const std::string& from) {
    const double start = SteadySeconds();
    const auto transport = Transport::Dial(server, protocolVersion, from);
    PeerId peer = 0;
    const auto send = [&](const Request& request) {
        transport->Send(peer, Encode(request), Delivery::Reliable);
    };
    while (SteadySeconds() < start + waitSeconds) {
        for (const TransportEvent& event : transport->Poll(std::chrono::milliseconds(1))) {
            if (event.kind == TransportEvent::Kind::Connected) {
                peer = event.peer;
                send(EnterLobby{});
                continue;
            }
            if (event.kind == TransportEvent::Kind::Closed) {
                return {SteadySeconds() - start, fmt::format("closed: {}", NameOf(event.cause))};
            }
            const std::optional<Notice> notice = DecodeNotice(event.bytes);
            if (notice && std::holds_alternative<LobbyEntered>(*notice)) {
                send(EnterRoom{EnterRoom::Mode::Create, room});
            } else if (notice && std::holds_alternative<RoomEntered>(*notice)) {
                return {SteadySeconds() - start, ""};
            } else if (notice && std::holds_alternative<RoomRefused>(*notice)) {
                return {SteadySeconds() - start,
                        fmt::format("refused: {}", NameOf(std::get<RoomRefused>(*notice).failure))};
            }
        }
    }
    return {waitSeconds, peer == 0 ? "not connected" : "no room in time"};
}

}  // namespace driftline::net

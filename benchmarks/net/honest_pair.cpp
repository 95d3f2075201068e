#include "net/honest_pair.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/net/protocol/codec.h"
#include "engine/net/protocol/transport.h"
#include "engine/net/protocol/view_id.h"
#include "net/process_measures.h"

namespace driftline::net {
namespace {

constexpr double pingInterval = 0.02;
constexpr double chatInterval = 0.5;
constexpr double streamInterval = 0.05;
constexpr double secondsToGather = 30.0;
/// For what is on its way when the pair stops.
constexpr double drainSeconds = 0.5;
constexpr int sceneView = ViewIds::firstOfScene + 5;
constexpr std::string_view room = "Honest";

/// A player who streams a car, chats and pings, and counts what reaches them from the other. Chats and car
/// updates carry a serial, so that only those sent while counting are counted.
class Honest {
public:
    explicit Honest(const NetAddress& server) : transport(Transport::Dial(server, protocolVersion)) {}

    bool IsInRoom() const { return car != 0; }
    bool IsConnected() const { return !closed; }

    void Pump(double now) {
        for (const TransportEvent& event : transport->Poll()) {
            if (event.kind == TransportEvent::Kind::Connected) {
                server = event.peer;
                Send(EnterRoom{EnterRoom::Mode::JoinOrCreate, std::string(room)});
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
            Send(StateUpdate{car, {++updates}}, Delivery::Unreliable);
        }
        if (now >= nextChat) {
            nextChat = now + chatInterval;
            Send(Call{sceneView, "ReceiveChatMessage", {std::string("Honest"), std::to_string(++chats)}});
        }
        if (now >= nextPing && pingSentAt < 0.0) {
            nextPing = now + pingInterval;
            pingSentAt = now;
            Send(Ping{++pings});
        }
        transport->Flush();
    }

    /// From the next of the other's chats and car updates on.
    void CountFrom(const Honest& other) {
        firstChat = other.chats + 1;
        firstUpdate = other.updates + 1;
        chatsHeard = 0;
        updatesHeard = 0;
        roundTrips.clear();
    }

    int Chats() const { return chats; }
    int Updates() const { return updates; }

    std::vector<double> roundTrips;  ///< Of pings, in seconds.
    int chatsHeard = 0;
    int updatesHeard = 0;
    int firstChat = 1;
    int firstUpdate = 1;

private:
    void Send(const Request& request, Delivery delivery = Delivery::Reliable) {
        transport->Send(server, Encode(request), delivery);
    }

    void Hear(const RoomEntered& entered, double /*now*/) {
        number = entered.number;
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
        if (call.sender != number && arguments.size() == 2 && arguments[0] == NetValue("Honest")) {
            chatsHeard += std::stoi(std::get<std::string>(arguments[1])) >= firstChat ? 1 : 0;
        }
    }
    void Hear(const Relayed<StateUpdate>& update, double /*now*/) {
        const NetValues& values = update.message.values;
        updatesHeard += !values.empty() && std::get<int>(values[0]) >= firstUpdate ? 1 : 0;
    }
    void Hear(const auto& /*other*/, double /*now*/) {}

    std::unique_ptr<Transport> transport;
    PeerId server = 0;
    bool closed = false;
    int car = 0;
    int number = 0;
    int pings = 0;
    int chats = 0;
    int updates = 0;
    double pingSentAt = -1.0;
    double nextUpdate = 0.0;
    double nextChat = 0.0;
    double nextPing = 0.0;
};

class Pair {
public:
    explicit Pair(const NetAddress& server) : first(server), second(server) {}

    bool Gather() {
        const double deadline = SteadySeconds() + secondsToGather;
        while (!(first.IsInRoom() && second.IsInRoom()) && SteadySeconds() < deadline) {
            Play(false);
        }
        return first.IsInRoom() && second.IsInRoom();
    }

    void Play(bool acting = true) {
        const double now = SteadySeconds();
        for (Honest* player : {&first, &second}) {
            player->Pump(now);
            if (acting) {
                player->Act(now);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void StartCounting() {
        first.CountFrom(second);
        second.CountFrom(first);
    }

    HonestTally Tally() {
        const double end = SteadySeconds() + drainSeconds;
        while (SteadySeconds() < end) {
            Play(false);
        }
        HonestTally tally;
        tally.dropped = (first.IsConnected() ? 0 : 1) + (second.IsConnected() ? 0 : 1);
        const int firstSent = first.Chats() - second.firstChat + 1;
        const int secondSent = second.Chats() - first.firstChat + 1;
        tally.chatsSent = firstSent + secondSent;
        tally.chatsLost = tally.chatsSent - first.chatsHeard - second.chatsHeard;
        const int updatesSent =
            first.Updates() - second.firstUpdate + 1 + second.Updates() - first.firstUpdate + 1;
        tally.carsHeard = static_cast<double>(first.updatesHeard + second.updatesHeard) / updatesSent;
        std::vector<double> roundTrips = first.roundTrips;
        roundTrips.insert(roundTrips.end(), second.roundTrips.begin(), second.roundTrips.end());
        tally.pingP50Ms = Milliseconds(roundTrips, 50.0);
        tally.pingP99Ms = Milliseconds(roundTrips, 99.0);
        return tally;
    }

private:
    Honest first;
    Honest second;
};

bool IsReadable(int descriptor) {
    pollfd watched{.fd = descriptor, .events = POLLIN};
    return poll(&watched, 1, 0) > 0;
}

void WriteLine(int descriptor, const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const auto written = write(descriptor, text.data(), text.size());
}

/// The child's life: 'c' from the parent starts counting, 'f' ends it with the tally.
[[noreturn]] void PlayHonestly(const NetAddress& server, int commands, int results) {
    Pair pair(server);
    WriteLine(results, pair.Gather() ? "ready" : "lost");
    for (char command = 0; command != 'f';) {
        pair.Play();
        if (IsReadable(commands) && read(commands, &command, 1) != 1) {
            command = 'f';
        }
        if (command == 'c') {
            pair.StartCounting();
            command = 0;
        }
    }
    const HonestTally tally = pair.Tally();
    WriteLine(results, fmt::format("{} {} {} {} {} {}", tally.dropped, tally.chatsSent, tally.chatsLost,
                                   tally.carsHeard, tally.pingP50Ms, tally.pingP99Ms));
    _exit(0);
}

std::string ReadLine(int descriptor) {
    std::string line;
    for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != '\n';) {
        line += letter;
    }
    return line;
}

}  // namespace

HonestPairProcess::HonestPairProcess(const NetAddress& server) {
    int toChild[2] = {};
    int fromChild[2] = {};
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        return;
    }
    id = fork();
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(toChild[1]);
        close(fromChild[0]);
        PlayHonestly(server, toChild[0], fromChild[1]);
    }
    close(toChild[0]);
    close(fromChild[1]);
    commands = toChild[1];
    results = fromChild[0];
    ready = id > 0 && ReadLine(results) == "ready";
}

HonestPairProcess::~HonestPairProcess() {
    if (id > 0) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(commands);
    close(results);
}

void HonestPairProcess::StartCounting() {
    [[maybe_unused]] const auto written = write(commands, "c", 1);
}

std::optional<HonestTally> HonestPairProcess::Finish() {
    [[maybe_unused]] const auto written = write(commands, "f", 1);
    HonestTally tally;
    const std::string line = ReadLine(results);
    if (std::sscanf(line.c_str(), "%d %d %d %lf %lf %lf", &tally.dropped, &tally.chatsSent, &tally.chatsLost,
                    &tally.carsHeard, &tally.pingP50Ms, &tally.pingP99Ms) != 6) {
        return std::nullopt;
    }
    return tally;
}

Arrival TimeANewcomer(const NetAddress& server, const std::string& room, double waitSeconds) {
    const double start = SteadySeconds();
    const auto transport = Transport::Dial(server, protocolVersion);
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

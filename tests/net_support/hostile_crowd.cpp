#include "net_support/hostile_crowd.h"

#include <cmath>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/server_bounds.h"
#include "engine/net/server/lobby.h"
#include "net_support/raw_peer.h"

namespace driftline {
namespace {

using namespace net;

constexpr double secondsToGather = 60.0;

// Answers whose length only the server knows are priced at their bounds, with a quarter on top for the
// framing of their notices and the overhead of each packet.
constexpr double framing = 1.25;
/// A room's objects and buffered calls, all of which a newcomer is sent.
constexpr double replayBytes = NetLimits::playersPerRoom * NetLimits::historyBytesPerPlayer * framing;
constexpr double lobbyAnswerBytes = ServerBounds::lobbyAnswerBytes * framing;
/// A room's listing: its properties and what else a room tells.
constexpr double roomNoticeBytes = NetLimits::propertyBytes + 256.0;

/// At least what the server charges for a request from a member of a room of so many: a relayed one is paid
/// for each receiver, and one that sends more than it is long pays for all that it sends.
double CostOf(const Request& request, std::size_t bytes, int members) {
    if (std::holds_alternative<Ping>(request)) {
        return Prices::PingCost(bytes);
    }
    if (std::holds_alternative<EnterRoom>(request)) {
        return Prices::EntryCost(bytes, replayBytes + roomNoticeBytes, 2 * NetLimits::playersPerRoom);
    }
    if (std::holds_alternative<EnterLobby>(request)) {
        return static_cast<double>(bytes) + lobbyAnswerBytes;
    }
    if (std::holds_alternative<ChangeRoom>(request)) {
        return static_cast<double>(bytes) + Prices::SentCost(roomNoticeBytes, 1) * std::max(1, members);
    }
    const bool reachesSender =
        std::holds_alternative<Call>(request) || std::holds_alternative<SetProfile>(request);
    return Prices::RequestCost(bytes, reachesSender ? members : members - 1);
}

}  // namespace

Intruder::Intruder(const NetAddress& server, const std::string& localHost)
    : transport(Transport::Dial(server, protocolVersion, localHost)) {}

bool Intruder::TrySend(const Request& request, Delivery delivery) {
    const Bytes bytes = Encode(request);
    Allowance& allowance = delivery == Delivery::Reliable ? reliable : unreliable;
    if (closed || server == 0 || !allowance.Spend(CostOf(request, bytes.size(), members), SteadySeconds())) {
        return false;
    }
    transport->Send(server, bytes, delivery);
    awaitsRoom =
        awaitsRoom || std::holds_alternative<EnterRoom>(request) || std::holds_alternative<ExitRoom>(request);
    ++sent;
    return true;
}

void Intruder::Flush() {
    transport->Flush();
}

void Intruder::Pump() {
    transport->Flush();
    for (const TransportEvent& event : transport->Poll()) {
        if (event.kind == TransportEvent::Kind::Connected) {
            server = event.peer;
        } else if (event.kind == TransportEvent::Kind::Closed) {
            closed = true;
        } else {
            Hear(event.bytes);
        }
    }
}

/// Decodes only what tells it where it is and who is with it, because it hears a lot.
void Intruder::Hear(ByteView bytes) {
    const auto kind = bytes.empty() ? std::variant_npos : std::size_t{bytes[0]};
    if (kind == Notice(PlayerEntered{}).index()) {
        ++members;
        return;
    }
    if (kind == Notice(PlayerLeft{}).index()) {
        --members;
        return;
    }
    if (kind == Notice(RoomEntered{}).index()) {
        const RoomEntered entered = std::get<RoomEntered>(DecodeNotice(bytes).value());
        number = entered.number;
        members = Count(entered.players);
    } else if (kind == Notice(RoomExited{}).index()) {
        number = 0;
        members = 0;
    } else if (kind != Notice(RoomRefused{}).index()) {
        return;
    }
    awaitsRoom = false;
}

HostileCrowd::HostileCrowd(const NetAddress& server, int count, int addresses) {
    for (int i = 0; i < count; ++i) {
        const std::string from = addresses > 0 ? CrowdHost(i, addresses) : "";
        intruders.push_back(std::make_unique<Intruder>(server, from));
    }
}

HostileCrowd::~HostileCrowd() {
    Stop();
}

void HostileCrowd::EnterRooms(const std::function<EnterRoom(int index)>& request) {
    const double deadline = SteadySeconds() + secondsToGather;
    std::vector<bool> asked(intruders.size());
    std::size_t answered = 0;
    while (answered < intruders.size() && SteadySeconds() < deadline) {
        answered = 0;
        for (std::size_t i = 0; i < intruders.size(); ++i) {
            Intruder& intruder = *intruders[i];
            intruder.Pump();
            if (!asked[i] && intruder.IsWelcomed()) {
                asked[i] = intruder.TrySend(request(static_cast<int>(i)));
            }
            answered += (asked[i] && !intruder.AwaitsRoom()) || !intruder.IsConnected() ? 1 : 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void HostileCrowd::AwaitWelcome() {
    const double deadline = SteadySeconds() + secondsToGather;
    const auto settled = [](const auto& one) { return one->IsWelcomed() || !one->IsConnected(); };
    while (!std::ranges::all_of(intruders, settled) && SteadySeconds() < deadline) {
        Each([](Intruder& intruder, int) { intruder.Pump(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void HostileCrowd::Each(const Act& act) {
    for (std::size_t i = 0; i < intruders.size(); ++i) {
        act(*intruders[i], static_cast<int>(i));
    }
}

void HostileCrowd::Start(Act act, double readingPause) {
    Stop();
    stop = false;
    thread = std::thread([this, act = std::move(act), readingPause] { Run(act, readingPause); });
}

void HostileCrowd::Stop() {
    stop = true;
    if (thread.joinable()) {
        thread.join();
    }
}

int HostileCrowd::StillConnected() const {
    return static_cast<int>(
        std::ranges::count_if(intruders, [](const auto& one) { return one->IsConnected(); }));
}

int HostileCrowd::Sent() const {
    int sent = 0;
    for (const auto& intruder : intruders) {
        sent += intruder->Sent();
    }
    return sent;
}

void HostileCrowd::Run(const Act& act, double readingPause) {
    double nextReading = std::isinf(readingPause) ? readingPause : 0.0;
    while (!stop) {
        const bool reads = SteadySeconds() >= nextReading;
        for (std::size_t i = 0; i < intruders.size(); ++i) {
            act(*intruders[i], static_cast<int>(i));
            if (reads) {
                intruders[i]->Pump();
            } else {
                intruders[i]->Flush();
            }
        }
        if (reads) {
            nextReading = SteadySeconds() + readingPause;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

}  // namespace driftline

#include "net_support/hostile_crowd.h"

#include <fmt/core.h>

namespace driftline {
namespace {

using namespace net;

constexpr double secondsToGather = 60.0;

// What the server charges a request, in bytes: its own bytes and an overhead for each packet that it sends
// because of it, so that a request relayed to a room is paid for each receiver.
constexpr double packetCost = 128.0;
constexpr double entryCost = 4096.0;
constexpr double pongCost = 32.0;

double CostOf(const Request& request, std::size_t bytes, int members) {
    const auto size = static_cast<double>(bytes);
    if (std::holds_alternative<Ping>(request)) {
        return size + pongCost;
    }
    if (std::holds_alternative<EnterRoom>(request)) {
        return size + entryCost;
    }
    if (std::holds_alternative<EnterLobby>(request)) {
        // The server adds the answer, which the intruder cannot know; it pays the entry cost instead.
        return size + entryCost;
    }
    const bool reachesSender = std::holds_alternative<Call>(request) ||
                               std::holds_alternative<ChangeRoom>(request) ||
                               std::holds_alternative<SetProfile>(request);
    const int copies = members == 0 ? 1 : std::max(1, reachesSender ? members : members - 1);
    return (size + packetCost) * copies;
}

}  // namespace

Intruder::Intruder(const NetAddress& server, const std::optional<NetAddress>& from)
    : transport(Transport::Dial(server, protocolVersion, from)) {}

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
        const std::optional<NetAddress> from =
            addresses > 1
                ? std::optional(NetAddress{fmt::format("127.0.0.{}", firstSpreadHost + i % addresses)})
                : std::nullopt;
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

void HostileCrowd::Run(const Act& act, double readingPause) {
    double nextReading = 0.0;
    while (!stop) {
        const bool reads = SteadySeconds() >= nextReading;
        for (std::size_t i = 0; i < intruders.size(); ++i) {
            act(*intruders[i], static_cast<int>(i));
            if (reads) {
                intruders[i]->Pump();
            }
        }
        if (reads) {
            nextReading = SteadySeconds() + readingPause;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

}  // namespace driftline

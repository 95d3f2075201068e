#include "net_support/hostile_crowd.h"

namespace driftline {
namespace {

using namespace net;

constexpr double packetCost = 128.0;
constexpr double entryCost = 4096.0;
constexpr double secondsToGather = 60.0;

double CostOf(const Request& request, std::size_t bytes) {
    const bool enters =
        std::holds_alternative<EnterLobby>(request) || std::holds_alternative<EnterRoom>(request);
    return static_cast<double>(bytes) + (enters ? entryCost : packetCost);
}

}  // namespace

Intruder::Intruder(const NetAddress& server) : transport(Transport::Dial(server, protocolVersion)) {}

bool Intruder::TrySend(const Request& request, Delivery delivery) {
    const Bytes bytes = Encode(request);
    Allowance& allowance = delivery == Delivery::Reliable ? reliable : unreliable;
    if (closed || server == 0 || !allowance.Spend(CostOf(request, bytes.size()), SteadySeconds())) {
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

/// Decodes only what tells it where it is, because it hears a lot.
void Intruder::Hear(ByteView bytes) {
    const auto kind = bytes.empty() ? std::variant_npos : std::size_t{bytes[0]};
    if (kind == Notice(RoomEntered{}).index()) {
        number = std::get<RoomEntered>(DecodeNotice(bytes).value()).number;
    } else if (kind == Notice(RoomExited{}).index()) {
        number = 0;
    } else if (kind != Notice(RoomRefused{}).index()) {
        return;
    }
    awaitsRoom = false;
}

HostileCrowd::HostileCrowd(const NetAddress& server, int count) {
    for (int i = 0; i < count; ++i) {
        intruders.push_back(std::make_unique<Intruder>(server));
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

#include "net_support/hostile_server.h"

#include <utility>

namespace driftline::net {
namespace {

using namespace std::chrono_literals;

/// Within what the transport lets a slow reader hold before it closes the connection.
constexpr std::size_t mostQueuedBytes = 256 << 10;
/// Bounds the server's life, whatever a test forgets.
constexpr double longestLifeInSeconds = 120.0;

}  // namespace

HostileServer::HostileServer(Answer answer)
    : answer(std::move(answer)), transport(Transport::Listen({.port = 0}, 4)), thread([this] { Serve(); }) {
    port = transport->Port();
}

HostileServer::~HostileServer() {
    stopping = true;
    thread.join();
}

void HostileServer::Tell(std::vector<Notice> notices) {
    const std::scoped_lock guard(lock);
    std::ranges::move(notices, std::back_inserter(told));
}

void HostileServer::RefuseWith(DisconnectCause cause) {
    const std::scoped_lock guard(lock);
    refusal = cause;
}

std::optional<DisconnectCause> HostileServer::Refusal() {
    const std::scoped_lock guard(lock);
    return refusal;
}

void HostileServer::Flood(Round nextRound, int rounds) {
    const std::scoped_lock guard(lock);
    round = std::move(nextRound);
    roundsLeft = rounds;
    flooding = rounds > 0;
}

void HostileServer::Serve() {
    const double end = SteadySeconds() + longestLifeInSeconds;
    while (!stopping && SteadySeconds() < end) {
        for (const TransportEvent& event : transport->Poll(1ms)) {
            Note(event);
        }
        SendWhatIsDue();
    }
    flooding = false;
}

void HostileServer::Note(const TransportEvent& event) {
    if (event.kind == TransportEvent::Kind::Connected) {
        if (const std::optional<DisconnectCause> cause = Refusal()) {
            transport->Close(event.peer, *cause);
            return;
        }
        client = event.peer;
        Send(Welcome{"hostile", SteadySeconds()});
        return;
    }
    const std::optional<Request> request =
        event.kind == TransportEvent::Kind::Received ? DecodeRequest(event.bytes) : std::nullopt;
    if (!request) {
        return;
    }
    if (const auto* ping = std::get_if<Ping>(&*request)) {
        SendWhatIsDue();
        Send(Pong{ping->serial, SteadySeconds()});
    } else if (answer) {
        for (const Notice& notice : answer(*request)) {
            Send(notice);
        }
    }
}

void HostileServer::SendWhatIsDue() {
    const std::scoped_lock guard(lock);
    for (const Notice& notice : std::exchange(told, {})) {
        Send(notice);
    }
    while (client != 0 && roundsLeft > 0 && transport->QueuedBytes() < mostQueuedBytes) {
        for (const Notice& notice : round(roundsSent)) {
            Send(notice);
        }
        ++roundsSent;
        flooding = --roundsLeft > 0;
    }
}

void HostileServer::Send(const Notice& notice) {
    transport->Send(client, Encode(notice), Delivery::Reliable);
}

}  // namespace driftline::net

#include "engine/net/server/server.h"

#include <malloc.h>

#include <thread>
#include <utility>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/server_bounds.h"
#include "engine/net/server/prices.h"

namespace driftline::net {
namespace {

using namespace std::chrono_literals;

constexpr auto idleWait = 20ms;
constexpr double goodbyeSeconds = 0.3;

// Every turn of the loop walks all connections, so a crowded server lets packets gather between turns.
constexpr int crowd = 64;
constexpr auto gatheringPause = 1ms;

constexpr double secondsBetweenChecksOfOutsiders = 1.0;

using ServerBounds::heldBytesPerPeer;
using ServerBounds::heldUpdateBytesPerPeer;
using ServerBounds::leastShareOfQueue;

// The allocator keeps the pages of a queue that has drained, unless it is asked to give them back.
constexpr double secondsBetweenTrims = 2.0;
constexpr std::size_t drainWorthTrimming = 1 << 20;

/// An update that waited for a slow link may still be sent after such a notice: after one that spawns,
/// destroys or moves views it could reach a view that is gone, or another that took its id.
bool LeavesViewsAsTheyWere(ByteView notice) {
    const std::size_t kind = notice.empty() ? std::variant_npos : notice[0];
    return kind == Notice(Pong{}).index() || kind == Notice(RoomList{}).index() ||
           kind == Notice(RoomChanged{}).index() || kind == Notice(PlayerChanged{}).index() ||
           kind == Notice(Relayed<Call>{}).index();
}

}  // namespace

std::unique_ptr<Server> Server::Open(const ServerOptions& options, Reporter report) {
    std::optional<NetAddress> address = Resolve(options.listen);
    auto transport =
        address ? Transport::Listen(*address, options.capacity + ServerBounds::connectionsBeyondPlayers,
                                    options.connectionsPerAddress)
                : nullptr;
    if (!transport) {
        return nullptr;
    }
    address->port = transport->Port();
    return std::unique_ptr<Server>(new Server(std::move(transport), *address, options, std::move(report)));
}

Server::Server(std::unique_ptr<Transport> transport, NetAddress address, const ServerOptions& options,
               Reporter report)
    : transport(std::move(transport)),
      address(std::move(address)),
      report(std::move(report)),
      service(*this, CleanText(options.region, NetLimits::roomNameLength), options.capacity),
      secondsToSettle(options.secondsToSettle),
      secondsOutside(options.secondsOutside) {}

void Server::Run(const std::atomic<bool>& stop) {
    while (!stop) {
        Serve();
        if (service.PlayerCount() > crowd) {
            transport->Flush();
            std::this_thread::sleep_for(gatheringPause);
        }
        ReturnMemory();
        LetGoOfOutsiders();
    }
    SayGoodbye();
}

void Server::Send(PeerId peer, ByteView bytes, Delivery delivery) {
    // A guest may enter the lobby and leave it again between two looks at where it is.
    const bool entered = !bytes.empty() && (bytes[0] == Notice(LobbyEntered{}).index() ||
                                            bytes[0] == Notice(RoomEntered{}).index());
    if (entered) {
        if (const auto outside = outsiders.find(peer); outside != outsiders.end()) {
            outside->second = {.since = SteadySeconds(), .hasBeenIn = true};
        }
    }
    copies += streaming != 0 && delivery == Delivery::Unreliable ? 1 : 0;
    if (delivery == Delivery::Unreliable && (latest.Has(peer) || transport->IsLinkFull(peer))) {
        KeepForSlowLink(peer, bytes);
        return;
    }
    if (latest.Has(peer) && !LeavesViewsAsTheyWere(bytes)) {
        latest.Forget(peer);
    }
    transport->Send(peer, bytes, delivery);
}

/// Unreliable notices are updates of views.
void Server::KeepForSlowLink(PeerId peer, ByteView bytes) {
    const std::optional<Notice> notice = DecodeNotice(bytes);
    if (const auto* update = notice ? std::get_if<Relayed<StateUpdate>>(&*notice) : nullptr) {
        latest.Keep(peer, update->message.viewId, bytes);
    }
}

void Server::SendLatestUpdates() {
    latest.Send([this](PeerId peer) { return !transport->IsLinkFull(peer); },
                [this](PeerId peer, ByteView bytes) { transport->Send(peer, bytes, Delivery::Unreliable); });
}

/// What a sender sends after a request that waits waits too, so that nothing overtakes it: a car's updates
/// would otherwise reach a room before the car.
void Server::Relay(const TransportEvent& event) {
    if (held.contains(event.peer) || (event.delivery == Delivery::Reliable && MustWait(event.peer))) {
        Hold(event);
    } else {
        Pass(event.peer, event.bytes, event.delivery);
    }
}

void Server::Pass(PeerId peer, ByteView bytes, Delivery delivery) {
    if (delivery == Delivery::Reliable) {
        service.Receive(peer, bytes, delivery);
    } else if (relays.MayRelay(peer, SteadySeconds())) {
        streaming = peer;
        service.Receive(peer, bytes, delivery);
        relays.Charge(peer, std::exchange(copies, 0));
        streaming = 0;
    }
}

/// The bound of all send queues together is shared among those who pay for what is sent: a crowd that each
/// spends its burst at once gets no more of it together than its share, and waits for the rest, while an
/// honest player, who spends little, goes on as before. However many are connected, the share leaves room
/// for what an honest player spends at once.
bool Server::MustWait(PeerId peer) const {
    const double share = std::max(static_cast<double>(transport->ShareOfQueue()), leastShareOfQueue);
    return transport->IsQueueFull() && service.SpentOfRequests(peer) > share;
}

void Server::Hold(const TransportEvent& event) {
    Waiting& waiting = held[event.peer];
    if (event.delivery == Delivery::Unreliable) {
        if (waiting.updateBytes + event.bytes.size() <= heldUpdateBytesPerPeer) {
            waiting.updateBytes += event.bytes.size();
            waiting.messages.push_back({event.bytes, event.delivery});
        }
        return;
    }
    waiting.bytes += event.bytes.size();
    if (waiting.bytes > heldBytesPerPeer) {
        held.erase(event.peer);
        service.Dismiss(event.peer, "sent too much while the server's queue was full");
        return;
    }
    waiting.messages.push_back({event.bytes, event.delivery});
}

void Server::ReleaseHeld() {
    for (auto entry = held.begin(); entry != held.end();) {
        auto& [peer, waiting] = *entry;
        while (!waiting.messages.empty() && service.IsGuest(peer) &&
               (waiting.messages.front().delivery == Delivery::Unreliable || !MustWait(peer))) {
            const Waiting::Message message = std::move(waiting.messages.front());
            waiting.messages.pop_front();
            const bool isUpdate = message.delivery == Delivery::Unreliable;
            (isUpdate ? waiting.updateBytes : waiting.bytes) -= message.bytes.size();
            Pass(peer, message.bytes, message.delivery);
        }
        entry = waiting.messages.empty() || !service.IsGuest(peer) ? held.erase(entry) : std::next(entry);
    }
}

/// A connection that is in neither the lobby nor a room holds a slot and pays for nothing.
void Server::LetGoOfOutsiders() {
    const double now = SteadySeconds();
    if (now < nextCheckOfOutsiders) {
        return;
    }
    nextCheckOfOutsiders = now + secondsBetweenChecksOfOutsiders;
    for (auto entry = outsiders.begin(); entry != outsiders.end();) {
        const auto& [peer, outside] = *entry;
        if (!service.IsGuest(peer)) {
            relays.Forget(peer);
            entry = outsiders.erase(entry);
            continue;
        }
        if (service.IsPlaced(peer)) {
            entry->second = {.since = now, .hasBeenIn = true};
        } else if (now > outside.since + (outside.hasBeenIn ? secondsOutside : secondsToSettle)) {
            service.Dismiss(peer, outside.hasBeenIn ? "stayed out of the lobby and the rooms"
                                                    : "entered neither the lobby nor a room");
            entry = outsiders.erase(entry);
            continue;
        }
        ++entry;
    }
}

void Server::ReturnMemory() {
    if (SteadySeconds() < nextTrim) {
        return;
    }
    nextTrim = SteadySeconds() + secondsBetweenTrims;
    if (transport->TakeLargestQueue() - transport->QueuedBytes() >= drainWorthTrimming) {
        malloc_trim(0);
    }
}

void Server::Serve() {
    const std::vector<TransportEvent> events = transport->Poll(idleWait);
    service.SetTime(SteadySeconds() - startedAt);
    ReleaseHeld();
    for (const TransportEvent& event : events) {
        switch (event.kind) {
            case TransportEvent::Kind::Connected:
                service.Connect(event.peer, event.version, transport->AddressOf(event.peer));
                outsiders[event.peer] = {.since = SteadySeconds()};
                break;
            case TransportEvent::Kind::Received: Relay(event); break;
            case TransportEvent::Kind::Closed:
                held.erase(event.peer);
                latest.Forget(event.peer);
                service.Disconnect(event.peer, event.cause);
                break;
        }
    }
    for (const Refusal& refusal : transport->TakeRefusals()) {
        service.NoteRefused(refusal.host, refusal.cause, refusal.count);
    }
    service.Publish();
    SendLatestUpdates();
}

void Server::SayGoodbye() {
    service.ShutDown();
    const double deadline = SteadySeconds() + goodbyeSeconds;
    while (transport->OpenConnections() > 0 && SteadySeconds() < deadline) {
        for (const TransportEvent& latecomer : transport->Poll(1ms)) {
            transport->Close(latecomer.peer, DisconnectCause::ServerShutDown);
        }
    }
}

}  // namespace driftline::net

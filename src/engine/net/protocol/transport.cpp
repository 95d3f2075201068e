/*
 * Runs one ENet socket and turns what happens on it into a list of events, while bounding what
 * slow or greedy peers can make it hold. Transport passes its calls to Host, which finds the ENet
 * peer by id and keeps a Slot of counters for each of ENet's peer slots. Poll drives everything:
 * it services the socket, collects events through Note, and now and then runs Sweep, which judges
 * links and drops peers that hold too much. Send only queues, and drops a peer whose backlog has
 * grown too large; the resulting Closed event comes out of a later Poll. Backlog counts rise in
 * Queue and fall when ENet frees the packet.
 */
#include "engine/net/protocol/transport.h"

#include <enet/enet.h>

#include <cstddef>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/net/protocol/detail/door.h"
#include "engine/net/protocol/detail/link_pace.h"
#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/server_bounds.h"

namespace driftline::net {
namespace {

// Milliseconds.
constexpr enet_uint32 dialTimeout = 3000;
constexpr enet_uint32 shortestSilence = 4000;
constexpr enet_uint32 longestSilence = 6000;

constexpr double secondsBetweenSweeps = ServerBounds::sweepSeconds;

// 4 MiB, that is 4 * 1,048,576 bytes.
constexpr int listenBufferBytes = 4 << 20;
// Bounds the reading loop of one Poll, so that a steady stream of packets cannot keep it from
// sweeping and returning.
constexpr std::size_t eventsPerPoll = 1024;

// What a peer has not yet taken, counting an overhead for each packet.
constexpr std::size_t packetOverhead = 192;
// What a packet takes on the line besides its bytes: its command, and its part of a datagram's headers.
constexpr std::size_t lineOverhead = 40;
using ServerBounds::backlogOfNoHonestPeer;
using ServerBounds::backlogThatCloses;
using ServerBounds::backlogThatSkipsUnreliable;
using ServerBounds::totalThatCloses;
using ServerBounds::totalThatMakesWait;
using ServerBounds::waitingBytesForFragments;
constexpr std::size_t waitingBytesAtServer = ServerBounds::waitingBytes;
constexpr std::size_t waitingPacketsAtServer = ServerBounds::waitingPackets;
// What a client lets arrive ahead of a missing packet, or as part of a message that is not yet whole.
constexpr std::size_t waitingPackets = 4096;

// Expects a numeric host, as Resolve gives it. No name is looked up here, and the address stays
// ENET_HOST_ANY when the text does not parse.
ENetAddress ToSocketAddress(const NetAddress& resolved) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = resolved.port};
    enet_address_set_host_ip(&address, resolved.host.c_str());
    return address;
}

NetAddress FromSocketAddress(const ENetAddress& address) {
    char host[INET_ADDRSTRLEN] = {};
    enet_address_get_host_ip(&address, host, sizeof host);
    return {host, address.port};
}

// The code comes from the other side, so it may be any number. The range check relies on
// TooManyConnectionsFromAddress being the highest cause: one added after it would be read as
// ConnectionLost until the bound is moved.
DisconnectCause ToCause(enet_uint32 code) {
    const bool known = code <= static_cast<enet_uint32>(DisconnectCause::TooManyConnectionsFromAddress);
    return known ? static_cast<DisconnectCause>(code) : DisconnectCause::ConnectionLost;
}

/// Whether a reliable packet that had to be sent again still waits to be acknowledged. Each try of it waits
/// twice as long as the one before, so a link can lose nothing for a sweep or two and still be behind.
bool AwaitsResent(const ENetPeer& peer) {
    const ENetList& sent = peer.sentReliableCommands;
    // ENet's lists are circular, so the walk ends on coming back to the sentinel. The cast below
    // works because an ENetOutgoingCommand begins with its list node.
    for (const ENetListNode* node = sent.sentinel.next; node != &sent.sentinel; node = node->next) {
        if (reinterpret_cast<const ENetOutgoingCommand*>(node)->sendAttempts > 1) {
            return true;
        }
    }
    return false;
}

ENetHost* CreateHost(const ENetAddress* address, int maxPeers) {
    // ENet is initialised once for the whole process, on first use. A failure is remembered as
    // well, so every later call returns null.
    static const bool ready = enet_initialize() == 0;
    // One channel, which is why packets are always sent on channel 0, and no bandwidth limit in
    // either direction.
    return ready ? enet_host_create(address, maxPeers, 1, 0, 0) : nullptr;
}

}  // namespace

// Blocks while a name is looked up; the port is passed through unchanged.
std::optional<NetAddress> Resolve(const NetAddress& address) {
    ENetAddress found{.port = address.port};
    if (enet_address_set_host(&found, address.host.c_str()) != 0) {
        return std::nullopt;
    }
    return FromSocketAddress(found);
}

// Only parses the text, so unlike Resolve it never waits for a name lookup.
bool IsResolved(const NetAddress& address) {
    ENetAddress parsed{};
    return enet_address_set_host_ip(&parsed, address.host.c_str()) == 0;
}

// The clock's starting point is unspecified, so only the difference between two readings means
// anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Owns the ENetHost and the bookkeeping around it. Packets in flight point to their Slot, and each
// Slot to totalBacklog, so a Host must stay where it was built and can be neither copied nor
// assigned.
class Transport::Host {
public:
    /// Belongs to one of ENet's peer slots, and outlives the packets that count towards its backlog.
    struct Slot {
        PeerId id = 0;  ///< 0 while nobody is connected.
        // Bytes of the packets that ENet has not yet freed, plus packetOverhead for each.
        std::size_t backlog = 0;
        // A pointer, because the callback that runs when a packet is freed gets nothing but the
        // packet, and through it this slot.
        std::size_t* total = nullptr;  ///< Of all slots.
        LinkPace pace;
        enet_uint32 lostSeen = 0;  ///< Of the reliable packets that ENet had to send again.
        unsigned reliableSinceSweep = 0;
    };

    /// A server has a door.
    Host(ENetHost* enet, std::size_t waitingLimit, std::optional<int> connectionsPerAddress = std::nullopt)
        : enet(enet), slots(enet->peerCount, Slot{.total = &totalBacklog}), waitingLimit(waitingLimit) {
        if (connectionsPerAddress) {
            door.emplace(*enet, *connectionsPerAddress);
            enet->intercept = &Host::Screen;
        }
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The order matters: queued packets go out first, then each remaining peer is told at once,
    // and only then is the host destroyed. Destroying it frees leftover packets, whose callbacks
    // still write to the slots; these are members, so they live until this body has ended.
    ~Host() {
        enet_host_flush(enet);
        for (const auto& [id, peer] : peers) {
            enet_peer_disconnect_now(peer, static_cast<enet_uint32>(DisconnectCause::ClosedByPlayer));
        }
        enet_host_destroy(enet);
    }

    ENetPeer* Find(PeerId id) const {
        const auto found = peers.find(id);
        return found != peers.end() ? found->second : nullptr;
    }

    // Gives the peer an id on the first call and returns the same id after that. A client's peer
    // is adopted when dialling, so its Connected event carries the id it already has. Counting
    // starts at 1, which leaves 0 to mean nobody.
    PeerId Adopt(ENetPeer& peer) {
        Slot& slot = SlotOf(peer);
        if (slot.id == 0) {
            slot.id = ++lastId;
            peers[slot.id] = &peer;
        }
        return slot.id;
    }

    std::vector<TransportEvent> Poll(enet_uint32 wait) {
        const Receiving receiving(*this);
        ENetEvent event;
        // Events may already be waiting, as when Send dropped a peer since the last call. Then the
        // socket is serviced without waiting, so they are handed over at once.
        int result = enet_host_service(enet, &event, events.empty() ? wait : 0);
        while (result > 0) {
            Note(event);
            result = events.size() < eventsPerPoll ? Next(event) : 0;
        }
        // Comes before the events are handed over, so peers that the sweep drops are reported in
        // the same batch.
        Sweep();
        return std::exchange(events, {});
    }

    void Send(ENetPeer& peer, ByteView bytes, Delivery delivery) {
        const std::size_t backlog = SlotOf(peer).backlog;
        // The peer's share is an equal part of the total: with 4 peers, one is crowded only if it
        // holds more than a quarter of totalThatCloses. The division is sound because the caller
        // found this peer in the map, so there is at least one.
        const bool crowded = totalBacklog > totalThatCloses && backlog > totalThatCloses / peers.size() &&
                             backlog > backlogOfNoHonestPeer;
        if (backlog > backlogThatCloses || crowded) {
            Drop(peer);
        } else if (delivery == Delivery::Reliable) {
            Queue(peer, bytes, ENET_PACKET_FLAG_RELIABLE);
        } else if (backlog <= backlogThatSkipsUnreliable) {
            // Without this flag ENet would send an unreliable packet that exceeds the MTU as
            // reliable fragments. Beyond the backlog limit the packet is left out silently, while
            // reliable ones are still queued.
            Queue(peer, bytes, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
        }
    }

    bool IsLinkFull(const ENetPeer& peer) {
        LinkPace& pace = SlotOf(peer).pace;
        return pace.BytesPerSecond() > 0.0 && pace.IsFull(SteadySeconds());
    }

    // The first part is up to date; the second is as old as the last sweep.
    std::size_t Held() const { return totalBacklog + waitingBytes; }
    bool IsFull() const { return totalBacklog > totalThatMakesWait; }
    std::size_t Share() const { return totalThatMakesWait / std::max<std::size_t>(peers.size(), 1); }
    // Starts the next period from what is held now rather than from 0, so a queue that only drains
    // afterwards is still counted.
    std::size_t TakeLargestHeld() { return std::exchange(largestHeld, Held()); }

    // Forgetting comes first: with the slot's id at 0, Note ignores whatever ENet still reports
    // about this peer, its disconnect included. ENet discards the packets still queued for the
    // peer, which brings its backlog down through their callbacks.
    void Close(ENetPeer& peer, DisconnectCause cause) {
        Forget(peer);
        enet_peer_disconnect(&peer, static_cast<enet_uint32>(cause));
    }

    std::vector<Refusal> TakeRefusals() {
        std::vector<Refusal> taken;
        // A client has no door and so refuses nobody.
        if (!door) {
            return taken;
        }
        for (const auto& [host, count] : door->TakeRefusals()) {
            taken.push_back({.host = FromSocketAddress({.host = host}).host,
                             .cause = DisconnectCause::TooManyConnectionsFromAddress,
                             .count = count});
        }
        return taken;
    }

    ENetHost* const enet;

private:
    /// While a server takes what has arrived, it accepts no message longer than a request, so that a peer
    /// cannot make it keep the fragments of long ones; it sends longer ones itself.
    class Receiving {
    public:
        explicit Receiving(Host& host) : host(host), previous(std::exchange(receiving, &host)) {
            if (host.door) {
                host.enet->maximumPacketSize = NetLimits::requestBytes;
            }
        }
        // The longer limit must be back before anything is sent, as ENet checks outgoing packets
        // against the same field and refuses those that exceed it.
        ~Receiving() {
            host.enet->maximumPacketSize = NetLimits::noticeBytes;
            receiving = previous;
        }
        Receiving(const Receiving&) = delete;
        Receiving& operator=(const Receiving&) = delete;

    private:
        Host& host;
        Host* previous;
    };

    /// ENet's hook for each datagram before it is handled: 1 discards it. Nothing may be thrown through ENet,
    /// so a datagram that the server has no memory to judge is discarded.
    static int ENET_CALLBACK Screen(ENetHost* enet, ENetEvent* /*event*/) {
        try {
            return ScreenDatagram(enet);
        } catch (...) {
            return 1;
        }
    }

    // A handshake is left to the door. For any other datagram only the limit on waiting data is
    // chosen, before ENet reads it, and it stays in force until the next such datagram sets it
    // again.
    static int ScreenDatagram(ENetHost* enet) {
        const std::span<const enet_uint8> datagram(enet->receivedData, enet->receivedDataLength);
        if (const std::optional<Handshake> handshake = HandshakeIn(datagram)) {
            return receiving->door->Admits(enet->receivedAddress, *handshake, SteadySeconds()) ? 0 : 1;
        }
        // ENet weighs what a peer holds before it keeps each command, so a datagram that packs the first
        // fragments of many messages meets the bound at every one of them.
        enet->maximumWaitingData =
            CarriesFragment(datagram) ? waitingBytesForFragments : waitingBytesAtServer;
        return 0;
    }

    // ENet sets incomingPeerID to the peer's index in its own array, and slots has one entry for
    // each of them.
    Slot& SlotOf(const ENetPeer& peer) { return slots[peer.incomingPeerID]; }

    /// Servicing walks every slot, so it is the last resort.
    int Next(ENetEvent& event) {
        // Hands out events that ENet has already queued, without touching the socket. A failure is
        // returned as it is and ends the loop in Poll.
        const int result = enet_host_check_events(enet, &event);
        return result != 0 ? result : enet_host_service(enet, &event, 0);
    }

    void Note(const ENetEvent& event) {
        const PeerId id = SlotOf(*event.peer).id;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Replaces the shorter limits that Dial set for connecting. The 0 keeps ENet's default
            // for the number of tries; a peer that leaves reliable packets unanswered is given up
            // after 4 seconds at the earliest and 6 at the latest.
            enet_peer_timeout(event.peer, 0, shortestSilence, longestSilence);
            // Left alone, the throttle discards unreliable packets whenever the round trip time wavers.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            events.push_back(
                {.kind = TransportEvent::Kind::Connected, .peer = Adopt(*event.peer), .version = event.data});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // The bytes are copied into the event, so the packet can be destroyed right after. It
            // is destroyed even when the peer has been forgotten and no event is made.
            NotePacket(id, *event.packet);
            enet_packet_destroy(event.packet);
        } else if (id != 0) {
            Forget(*event.peer);
            events.push_back(
                {.kind = TransportEvent::Kind::Closed, .peer = id, .cause = ToCause(event.data)});
        }
    }

    void NotePacket(PeerId id, const ENetPacket& packet) {
        if (id != 0) {
            const bool reliable = (packet.flags & ENET_PACKET_FLAG_RELIABLE) != 0;
            events.push_back({.peer = id,
                              .bytes = Bytes(packet.data, packet.data + packet.dataLength),
                              .delivery = reliable ? Delivery::Reliable : Delivery::Unreliable});
        }
    }

    void Queue(ENetPeer& peer, ByteView bytes, enet_uint32 flags) {
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        if (packet == nullptr) {
            Drop(peer);
            return;
        }
        // These sums must match what the callback below subtracts, or the backlog would drift. A
        // message of 100 bytes adds 292 to the backlog, but charges the pace with 140.
        SlotOf(peer).backlog += bytes.size() + packetOverhead;
        SlotOf(peer).pace.Charge(bytes.size() + lineOverhead);
        SlotOf(peer).reliableSinceSweep += (flags & ENET_PACKET_FLAG_RELIABLE) != 0 ? 1 : 0;
        totalBacklog += bytes.size() + packetOverhead;
        largestHeld = std::max(largestHeld, Held());
        packet->userData = &SlotOf(peer);
        packet->freeCallback = [](ENetPacket* done) {
            Slot& slot = *static_cast<Slot*>(done->userData);
            slot.backlog -= done->dataLength + packetOverhead;
            *slot.total -= done->dataLength + packetOverhead;
        };
        // ENet takes ownership only on success. It refuses a peer that is not connected yet, for
        // example; destroying the packet here then runs the callback, which takes its bytes off
        // the backlog again.
        if (enet_peer_send(&peer, 0, packet) != 0) {
            enet_packet_destroy(packet);
        }
    }

    // Called by each Poll but does its work at most once per secondsBetweenSweeps. The first call
    // always sweeps, as nextSweep starts at 0.
    void Sweep() {
        const double now = SteadySeconds();
        if (now < nextSweep) {
            return;
        }
        const double sinceLastSweep = now - std::exchange(lastSweep, now);
        nextSweep = now + secondsBetweenSweeps;
        if (door) {
            door->EndSlowHandshakes(now);
            JudgeLinks(sinceLastSweep, now);
        }
        DropHoarders();
        waitingBytes = 0;
        for (const ENetPeer& peer : std::span(enet->peers, enet->peerCount)) {
            waitingBytes += peer.totalWaitingData;
        }
        largestHeld = std::max(largestHeld, Held());
    }

    /// ENet counts the reliable packets that it sends again, and starts again from 0 now and then.
    void JudgeLinks(double seconds, double now) {
        for (const ENetPeer& peer : std::span(enet->peers, enet->peerCount)) {
            Slot& slot = SlotOf(peer);
            if (slot.id == 0) {
                continue;
            }
            // Losses since the last sweep. From 5 seen to 8 now gives 3; if ENet has started again
            // and shows 4 after 50, all 4 count as new.
            const enet_uint32 lost =
                peer.packetsLost >= slot.lostSeen ? peer.packetsLost - slot.lostSeen : peer.packetsLost;
            slot.lostSeen = peer.packetsLost;
            // Only a paced link asks, as only its pace waits for what was lost.
            const bool behind = slot.pace.BytesPerSecond() > 0.0 && AwaitsResent(peer);
            slot.pace.Judge({.lost = lost,
                             .sentReliable = std::exchange(slot.reliableSinceSweep, 0),
                             .resentUnanswered = behind,
                             .roundTripSeconds = peer.roundTripTime / 1000.0,
                             .seconds = seconds,
                             .now = now});
        }
    }

    /// ENet bounds the bytes that wait for a missing packet, but not the number of packets.
    void DropHoarders() {
        for (ENetPeer& peer : std::span(enet->peers, enet->peerCount)) {
            // A peer slot without a connection may have no channels. Looking at the first channel
            // is enough, since hosts are created with one.
            if (SlotOf(peer).id != 0 && peer.channels != nullptr &&
                enet_list_size(&peer.channels->incomingReliableCommands) +
                        enet_list_size(&peer.channels->incomingUnreliableCommands) >
                    waitingLimit) {
                Drop(peer);
            }
        }
    }

    void Drop(ENetPeer& peer) {
        const DisconnectCause cause = DisconnectCause::DroppedByServer;
        // Must come before Close, which sets the slot's id to 0.
        events.push_back({.kind = TransportEvent::Kind::Closed, .peer = SlotOf(peer).id, .cause = cause});
        Close(peer, cause);
    }

    // Leaves the backlog alone: packets of this peer that ENet has not freed yet will still
    // subtract themselves from it.
    void Forget(const ENetPeer& peer) {
        Slot& slot = SlotOf(peer);
        peers.erase(std::exchange(slot.id, 0));
        slot.pace = {};
        slot.reliableSinceSweep = 0;
    }

    // The Host whose Poll is running on this thread. ENet's hook is a plain function that gets
    // only the ENetHost, so this is how it reaches the door; servicing a server's socket therefore
    // has to happen inside a Receiving.
    static thread_local Host* receiving;

    // Sized once in the constructor and never resized, since packets keep pointers into it.
    std::vector<Slot> slots;
    std::optional<Door> door;
    std::unordered_map<PeerId, ENetPeer*> peers;
    std::vector<TransportEvent> events;
    std::size_t waitingLimit;
    std::size_t totalBacklog = 0;
    std::size_t waitingBytes = 0;  ///< As of the last sweep.
    std::size_t largestHeld = 0;
    PeerId lastId = 0;
    double nextSweep = 0.0;
    double lastSweep = SteadySeconds();
};

thread_local Transport::Host* Transport::Host::receiving = nullptr;

Transport::Transport(std::unique_ptr<Host> host) : host(std::move(host)) {}

Transport::~Transport() = default;

std::unique_ptr<Transport> Transport::Listen(const NetAddress& resolved, int maxPeers,
                                             std::optional<int> connectionsPerAddress) {
    const ENetAddress address = ToSocketAddress(resolved);
    ENetHost* enet = CreateHost(&address, maxPeers);
    if (enet == nullptr) {
        return nullptr;
    }
    enet->maximumPacketSize = NetLimits::noticeBytes;
    enet->maximumWaitingData = waitingBytesAtServer;
    // The result is not checked: if the system grants less, the server runs with a smaller buffer.
    enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, listenBufferBytes);
    return std::unique_ptr<Transport>(new Transport(
        std::make_unique<Host>(enet, waitingPacketsAtServer, connectionsPerAddress.value_or(maxPeers))));
}

std::unique_ptr<Transport> Transport::Dial(const NetAddress& resolved, std::uint32_t version,
                                           const std::string& localHost) {
    const ENetAddress local = ToSocketAddress({localHost, 0});
    // Without a local host the socket is not bound to an address; with one, port 0 lets the system
    // choose a free port.
    ENetHost* enet = CreateHost(localHost.empty() ? nullptr : &local, 1);
    if (enet == nullptr) {
        return nullptr;
    }
    enet->maximumPacketSize = NetLimits::noticeBytes;
    // From here on the Host owns the socket, so the early return below closes it too.
    auto host = std::make_unique<Host>(enet, waitingPackets);
    const ENetAddress address = ToSocketAddress(resolved);
    // Only starts the handshake, which Poll carries on. The version travels with it and reaches
    // the server as the data of its connect event.
    ENetPeer* peer = enet_host_connect(enet, &address, 1, version);
    if (peer == nullptr) {
        return nullptr;
    }
    enet_peer_timeout(peer, 0, dialTimeout, dialTimeout);
    // Adopted before it is connected, so a dial that fails is reported as a Closed event with an
    // id.
    host->Adopt(*peer);
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::uint16_t Transport::Port() const {
    return host->enet->address.port;
}

std::string Transport::AddressOf(PeerId peer) const {
    const ENetPeer* found = host->Find(peer);
    return found != nullptr ? FromSocketAddress(found->address).ToString() : "an unknown address";
}

int Transport::OpenConnections() const {
    // Looks at ENet's own slots, because the peers map loses a peer as soon as it is closed.
    // Connections still shaking hands count as well.
    const auto isOpen = [](const ENetPeer& peer) { return peer.state != ENET_PEER_STATE_DISCONNECTED; };
    return static_cast<int>(
        std::ranges::count_if(std::span(host->enet->peers, host->enet->peerCount), isOpen));
}

std::vector<TransportEvent> Transport::Poll(std::chrono::milliseconds wait) {
    return host->Poll(static_cast<enet_uint32>(wait.count()));
}

void Transport::Send(PeerId peer, ByteView bytes, Delivery delivery) {
    if (ENetPeer* found = host->Find(peer)) {
        host->Send(*found, bytes, delivery);
    }
}

std::size_t Transport::QueuedBytes() const {
    return host->Held();
}

bool Transport::IsLinkFull(PeerId peer) const {
    const ENetPeer* found = host->Find(peer);
    return found != nullptr && host->IsLinkFull(*found);
}

bool Transport::IsQueueFull() const {
    return host->IsFull();
}

std::size_t Transport::ShareOfQueue() const {
    return host->Share();
}

std::size_t Transport::TakeLargestQueue() {
    return host->TakeLargestHeld();
}

std::vector<Refusal> Transport::TakeRefusals() {
    return host->TakeRefusals();
}

void Transport::Flush() {
    // Only sends and never reads the socket, so it yields no events.
    enet_host_flush(host->enet);
}

void Transport::Close(PeerId peer, DisconnectCause cause) {
    if (ENetPeer* found = host->Find(peer)) {
        host->Close(*found, cause);
    }
}

}  // namespace driftline::net

#pragma once

#include <chrono>
#include <memory>

#include "engine/net/protocol/address.h"
#include "engine/net/protocol/packet.h"
#include "engine/net/protocol/room.h"

namespace driftline::net {

struct TransportEvent {
    enum class Kind { Connected, Received, Closed };

    Kind kind = Kind::Received;
    PeerId peer = 0;
    std::uint32_t version = 0;  ///< Of a peer that dialled in.
    Bytes bytes;
    Delivery delivery = Delivery::Reliable;
    DisconnectCause cause = DisconnectCause::ConnectionLost;
};

/// Of the connections that a server refused before they were made, with a cause that it told them.
struct Refusal {
    std::string host;  ///< Without a port.
    DisconnectCause cause = DisconnectCause::ConnectionLost;
    int count = 0;
};

/// Gives the address with its host as a number. A name is looked up, which can take seconds.
std::optional<NetAddress> Resolve(const NetAddress& address);
bool IsResolved(const NetAddress& address);

/// Seconds on a clock that never jumps.
double SteadySeconds();

/// One UDP socket and its connections, over ENet. One thread may use it at a time. A peer that falls silent
/// is closed with ConnectionLost, and one that makes packets pile up with DroppedByServer.
class Transport {
public:
    /// Null when the address cannot be bound. Beyond `connectionsPerAddress`, counting those that are still
    /// shaking hands or being closed, an address's attempts are refused with TooManyConnectionsFromAddress.
    static std::unique_ptr<Transport> Listen(const NetAddress& resolved, int maxPeers,
                                             std::optional<int> connectionsPerAddress = std::nullopt);
    /// Starts the one connection of a client, from `localHost` when it names an address of this machine (such
    /// as 127.0.0.2, so that one machine can stand for many). Null when there is no socket to be had.
    static std::unique_ptr<Transport> Dial(const NetAddress& resolved, std::uint32_t version,
                                           const std::string& localHost = {});
    /// Tells the remaining peers, without waiting to be heard.
    ~Transport();

    std::uint16_t Port() const;
    std::string AddressOf(PeerId peer) const;
    /// Those that are being closed count too.
    int OpenConnections() const;

    /// Sends what is queued, and returns as soon as something has happened or the wait is over.
    std::vector<TransportEvent> Poll(std::chrono::milliseconds wait = {});
    /// Queues until the next Poll or Flush. Does nothing for a peer that has gone.
    void Send(PeerId peer, ByteView bytes, Delivery delivery);
    void Flush();
    /// What the peers have not yet taken, counting an overhead for each packet, and what has arrived from
    /// them and waits for the rest of a message or for a missing packet.
    std::size_t QueuedBytes() const;
    /// Whether a server has lately sent the peer more than its link takes, as its losses tell. Its updates
    /// should wait: what is sent to it anyway is still sent.
    bool IsLinkFull(PeerId peer) const;
    /// Whether what all peers have not yet taken is beyond the bound of all queues together.
    bool IsQueueFull() const;
    /// Of that bound, in bytes: an equal part for each peer.
    std::size_t ShareOfQueue() const;
    /// The most that was queued since the last call.
    std::size_t TakeLargestQueue();
    /// Since the last call, by address.
    std::vector<Refusal> TakeRefusals();
    /// No further event comes from that peer.
    void Close(PeerId peer, DisconnectCause cause);

private:
    class Host;

    explicit Transport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host;
};

}  // namespace driftline::net

#pragma once

#include <atomic>
#include <deque>
#include <functional>

#include "engine/net/protocol/server_bounds.h"
#include "engine/net/protocol/transport.h"
#include "engine/net/server/latest_updates.h"
#include "engine/net/server/relay_pacer.h"
#include "engine/net/server/service.h"

namespace driftline::net {

struct ServerOptions {
    NetAddress listen;
    std::string region = "local";
    int capacity = ServerBounds::players;
    /// Beyond it, counting those that are still connecting, an address's attempts go unanswered.
    int connectionsPerAddress = ServerBounds::connectionsPerAddress;
    /// Seconds for which a connection may be in neither the lobby nor a room, before it has entered one and
    /// after it has left them.
    double secondsToSettle = ServerBounds::secondsToSettle;
    double secondsOutside = ServerBounds::secondsOutside;
};

/// The service on a socket.
class Server final : private Outlet {
public:
    using Reporter = std::function<void(const std::string& line)>;

    /// Null when the address is unknown, taken or not this machine's.
    static std::unique_ptr<Server> Open(const ServerOptions& options, Reporter report);

    /// With the port that was picked.
    const NetAddress& Address() const { return address; }
    /// Serves until `stop` is set, and then tells its players.
    void Run(const std::atomic<bool>& stop);

private:
    Server(std::unique_ptr<Transport> transport, NetAddress address, const ServerOptions& options,
           Reporter report);

    void Serve();
    void SayGoodbye();
    void ReturnMemory();
    void LetGoOfOutsiders();
    void Relay(const TransportEvent& event);
    void Pass(PeerId peer, ByteView bytes, Delivery delivery);
    bool MustWait(PeerId peer) const;
    void Hold(const TransportEvent& event);
    void ReleaseHeld();
    void KeepForSlowLink(PeerId peer, ByteView bytes);
    void SendLatestUpdates();

    void Send(PeerId peer, ByteView bytes, Delivery delivery) override;
    void Close(PeerId peer, DisconnectCause cause) override { transport->Close(peer, cause); }
    void Report(const std::string& line) override { report(line); }

    std::unique_ptr<Transport> transport;
    NetAddress address;
    Reporter report;
    Service service;
    struct Outside {
        double since = 0.0;
        bool hasBeenIn = false;
    };
    /// Of each guest, since when it has been in neither the lobby nor a room.
    std::unordered_map<PeerId, Outside> outsiders;
    struct Waiting {
        struct Message {
            Bytes bytes;
            Delivery delivery = Delivery::Reliable;
        };
        std::deque<Message> messages;
        std::size_t bytes = 0;        ///< Of the requests.
        std::size_t updateBytes = 0;  ///< Of the unreliable updates.
    };
    /// The reliable requests of those who have spent more than their share of a full send queue, and what
    /// they sent after them, in the order in which it came, until the queue has room.
    std::unordered_map<PeerId, Waiting> held;
    RelayPacer relays;
    /// Of the receivers whose links are full.
    LatestUpdates latest;
    PeerId streaming = 0;  ///< Whose unreliable update is being relayed.
    int copies = 0;        ///< Of it.
    double secondsToSettle;
    double secondsOutside;
    double startedAt = SteadySeconds();
    double nextTrim = 0.0;
    double nextCheckOfOutsiders = 0.0;
};

}  // namespace driftline::net

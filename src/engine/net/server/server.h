#pragma once

#include <atomic>
#include <functional>

#include "engine/net/protocol/transport.h"
#include "engine/net/server/service.h"

namespace driftline::net {

struct ServerOptions {
    NetAddress listen;
    std::string region = "local";
    int capacity = Service::defaultCapacity;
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

    void Send(PeerId peer, ByteView bytes, Delivery delivery) override {
        transport->Send(peer, bytes, delivery);
    }
    void Close(PeerId peer, DisconnectCause cause) override { transport->Close(peer, cause); }
    void Report(const std::string& line) override { report(line); }

    std::unique_ptr<Transport> transport;
    NetAddress address;
    Reporter report;
    Service service;
    double startedAt = SteadySeconds();
    double nextTrim = 0.0;
};

}  // namespace driftline::net

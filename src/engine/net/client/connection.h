#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/net/protocol/codec.h"
#include "engine/net/protocol/transport.h"

namespace driftline::net {

/// A client's line to one server. Only AwaitAnswers ever waits. A thread keeps the line alive through a long
/// frame, such as one that builds a scene.
class Connection {
public:
    explicit Connection(const NetAddress& server, std::uint32_t version = protocolVersion);
    ~Connection();

    /// Queues until the next Exchange.
    void Send(ByteView bytes, Delivery delivery);
    void Exchange();
    /// Returns when the server has welcomed the client and answered all that was sent, or the line has ended.
    void AwaitAnswers();

    std::optional<Notice> TakeNotice();
    /// Why the line ended; empty while it is open or notices are left to take.
    std::optional<DisconnectCause> Ending() const;
    double ServerTime() const;

private:
    struct Arrival {
        Notice notice;
        std::size_t cost = 0;
    };

    void KeepAlive();
    void Pump(std::chrono::milliseconds wait);
    void DialWhenResolved(std::chrono::milliseconds wait);
    void Note(const TransportEvent& event);
    void Accept(const TransportEvent& packet);
    void End(DisconnectCause cause);

    mutable std::mutex lock;
    std::uint32_t version;
    std::future<std::optional<NetAddress>> lookUp;
    std::unique_ptr<Transport> transport;
    PeerId server = 0;
    double welcomeDeadline;
    bool welcomed = false;
    std::optional<DisconnectCause> ending;

    std::deque<Arrival> inbox;
    std::size_t inboxCost = 0;
    bool sentSincePing = false;
    int lastPing = 0;
    int lastPong = 0;
    double clockOffset;

    bool closing = false;
    std::condition_variable closed;
    std::thread keepAlive;
};

}  // namespace driftline::net

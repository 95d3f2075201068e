#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "engine/net/protocol/codec.h"
#include "engine/net/protocol/transport.h"
#include "engine/net/server/allowance.h"
#include "engine/net/server/prices.h"

namespace driftline {

/// One connection of an attacker, which keeps to the allowance that the server grants a sender of requests,
/// at the server's prices, and ignores all that it hears but where it is and with whom.
class Intruder {
public:
    /// From `localHost`, or from the loopback address that the system picks when it is empty.
    explicit Intruder(const NetAddress& server, const std::string& localHost = {});

    bool IsWelcomed() const { return server != 0; }
    bool IsConnected() const { return !closed; }
    /// In the room it is in, or 0.
    int Number() const { return number; }
    /// Has asked to enter or leave a room, and has not yet heard the answer.
    bool AwaitsRoom() const { return awaitsRoom; }
    /// Of the requests that it has sent.
    int Sent() const { return sent; }

    /// Sends only when the allowance can pay for it. Gives whether it did.
    bool TrySend(const net::Request& request, net::Delivery delivery = net::Delivery::Reliable);
    /// Sends what it has queued without taking anything, as one that does not read.
    void Flush();
    /// Takes what has arrived and flushes what was sent.
    void Pump();

private:
    void Hear(net::ByteView bytes);

    std::unique_ptr<net::Transport> transport;
    net::PeerId server = 0;
    bool closed = false;
    bool awaitsRoom = false;
    int number = 0;
    int members = 0;  ///< Of its room, itself included.
    int sent = 0;
    // In bytes. The server counts a request when it arrives, so requests that left apart reach it together
    // when it falls behind and catches up: the intruder leaves unspent what the server grants while it is so
    // many seconds late. Updates beyond their allowance are only dropped, so less is kept for them.
    static constexpr double secondsLate = 2.0;
    static constexpr double secondsLateOfUpdates = 0.5;
    net::Allowance reliable{
        net::ServerBounds::requestsPerSecond,
        net::ServerBounds::requestBurst - secondsLate* net::ServerBounds::requestsPerSecond};
    net::Allowance unreliable{
        net::ServerBounds::streamsPerSecond,
        net::ServerBounds::streamBurst - secondsLateOfUpdates* net::ServerBounds::streamsPerSecond};
};

/// Many intruders in one process, all acting on a thread of their own so that the test's honest players are
/// not held up by them.
class HostileCrowd {
public:
    using Act = std::function<void(Intruder& intruder, int index)>;

    /// Spread over `addresses` loopback addresses from 127.0.0.2 on, apart from the honest players; or, when
    /// it is 0, from the address that the system picks.
    HostileCrowd(const NetAddress& server, int count, int addresses = 0);
    ~HostileCrowd();
    HostileCrowd(const HostileCrowd&) = delete;
    HostileCrowd& operator=(const HostileCrowd&) = delete;

    /// Returns when every intruder has been welcomed or turned away.
    void AwaitWelcome();
    /// Calls `act` with each intruder in turn, on the calling thread; only while the crowd is stopped.
    void Each(const Act& act);
    /// Each intruder sends the request; returns when all have entered a room or have been refused one.
    void EnterRooms(const std::function<net::EnterRoom(int index)>& request);
    /// Until Stop, the thread calls `act` with each intruder in turn, and lets an intruder take what has
    /// arrived only every `readingPause` seconds (never, when it is infinite).
    void Start(Act act, double readingPause = 0.0);
    void Stop();
    int Size() const { return static_cast<int>(intruders.size()); }
    int StillConnected() const;
    /// Requests, all intruders together.
    int Sent() const;

private:
    void Run(const Act& act, double readingPause);

    std::vector<std::unique_ptr<Intruder>> intruders;
    std::atomic<bool> stop = false;
    std::thread thread;
};

}  // namespace driftline

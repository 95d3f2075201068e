/*
 * Looks up a server, dials it and sorts what arrives into an inbox that the game empties with
 * `TakeNotice`. All progress happens in `Pump`, which is driven by `Exchange`, by `AwaitAnswers`
 * and by the keep-alive thread. One lock guards the shared state, and the private methods expect
 * it to be held. Once `End` has set a cause, the transport is gone and the connection does not
 * reopen.
 */
#include "engine/net/client/connection.h"

#include <utility>

namespace driftline::net {
namespace {

using namespace std::chrono_literals;

constexpr auto keepAliveInterval = 100ms;
constexpr auto waitSlice = 5ms;
constexpr double secondsToAnswer = 6.0;

// Notices that the game has not taken yet, in bytes with an overhead for each.
constexpr std::size_t noticeOverhead = 256;
// Above the first mark unreliable notices are dropped while reliable ones still queue; above the
// second the line is closed. A packet of 100 bytes counts as 356.
constexpr std::size_t inboxThatSkipsUnreliable = 512 << 10;
constexpr std::size_t inboxThatCloses = 8 << 20;

/// A look-up cannot be interrupted, so its thread is left to finish alone.
std::future<std::optional<NetAddress>> StartLookUp(const NetAddress& address) {
    // The address is captured by copy because the detached thread can outlive the caller. A future
    // from a `packaged_task` does not block when destroyed, unlike one from `std::async`.
    std::packaged_task lookUp([address] { return Resolve(address); });
    auto result = lookUp.get_future();
    if (IsResolved(address)) {
        lookUp();
    } else {
        std::thread(std::move(lookUp)).detach();
    }
    return result;
}

}  // namespace

// The deadline covers look-up, dialling and welcome together. The thread is the last member, so it
// starts when all the others are ready.
Connection::Connection(const NetAddress& server, std::uint32_t version)
    : version(version),
      lookUp(StartLookUp(server)),
      welcomeDeadline(SteadySeconds() + secondsToAnswer),
      clockOffset(-SteadySeconds()),
      keepAlive([this] { KeepAlive(); }) {}

Connection::~Connection() {
    {
        // Changing the flag under the lock keeps the thread from missing the wake-up. The lock
        // must be free again before `join`, as the thread needs it to finish.
        const std::scoped_lock guard(lock);
        closing = true;
    }
    closed.notify_one();
    keepAlive.join();
}

void Connection::Send(ByteView bytes, Delivery delivery) {
    const std::scoped_lock guard(lock);
    // Before the dial and after the end there is no transport, and the bytes are dropped.
    if (transport) {
        transport->Send(server, bytes, delivery);
        sentSincePing = true;
    }
}

void Connection::Exchange() {
    const std::scoped_lock guard(lock);
    Pump(0ms);
}

void Connection::AwaitAnswers() {
    const std::scoped_lock guard(lock);
    // A ping goes out only if something was sent since the last one. After ping 3 this sends 4,
    // and the loop below runs until pong 4 is in.
    if (transport && std::exchange(sentSincePing, false)) {
        transport->Send(server, Encode(Ping{++lastPing}), Delivery::Reliable);
    }
    const double deadline = SteadySeconds() + secondsToAnswer;
    // Waiting for the welcome needs no deadline here, since `Pump` ends the line when that one
    // passes.
    while (!ending && (!welcomed || (lastPong != lastPing && SteadySeconds() < deadline))) {
        Pump(waitSlice);
    }
}

std::optional<Notice> Connection::TakeNotice() {
    const std::scoped_lock guard(lock);
    if (inbox.empty()) {
        return std::nullopt;
    }
    Arrival first = std::move(inbox.front());
    inbox.pop_front();
    inboxCost -= first.cost;
    return std::move(first.notice);
}

std::optional<DisconnectCause> Connection::Ending() const {
    const std::scoped_lock guard(lock);
    // The cause stays hidden until the inbox is empty, so the game gets to handle what came before
    // the end.
    return inbox.empty() ? ending : std::nullopt;
}

double Connection::ServerTime() const {
    const std::scoped_lock guard(lock);
    return SteadySeconds() + clockOffset;
}

void Connection::KeepAlive() {
    std::unique_lock guard(lock);
    // The wait releases the lock while it sleeps and holds it again for `Pump`.
    while (!closed.wait_for(guard, keepAliveInterval, [this] { return closing; })) {
        Pump(0ms);
    }
}

void Connection::Pump(std::chrono::milliseconds wait) {
    if (!ending && lookUp.valid()) {
        DialWhenResolved(wait);
    }
    if (transport) {
        for (const TransportEvent& event : transport->Poll(wait)) {
            Note(event);
        }
    }
    if (!welcomed && SteadySeconds() > welcomeDeadline) {
        // A future that is still valid means the look-up never finished, so no address was ever
        // dialled.
        End(lookUp.valid() ? DisconnectCause::ServerNotFound : DisconnectCause::ServerUnreachable);
    }
}

void Connection::DialWhenResolved(std::chrono::milliseconds wait) {
    if (lookUp.wait_for(wait) != std::future_status::ready) {
        return;
    }
    // `get` leaves the future invalid, which keeps `Pump` from dialling twice.
    const std::optional<NetAddress> address = lookUp.get();
    transport = address ? Transport::Dial(*address, version) : nullptr;
    if (!transport) {
        End(address ? DisconnectCause::ServerUnreachable : DisconnectCause::ServerNotFound);
    }
}

void Connection::Note(const TransportEvent& event) {
    // Events that follow the end in the same batch are ignored.
    if (ending) {
        return;
    }
    if (event.kind == TransportEvent::Kind::Connected) {
        server = event.peer;
    } else if (event.kind == TransportEvent::Kind::Received) {
        Accept(event);
    } else {
        // `server` is 0 until the transport reports a connection, so a loss before that means
        // nobody was reached.
        const bool neverAnswered = server == 0 && event.cause == DisconnectCause::ConnectionLost;
        End(neverAnswered ? DisconnectCause::ServerUnreachable : event.cause);
    }
}

void Connection::Accept(const TransportEvent& packet) {
    if (inboxCost > inboxThatCloses) {
        // A server that sends faster than the game takes is not worth hearing out.
        inbox.clear();
        inboxCost = 0;
        End(DisconnectCause::InvalidData);
        return;
    }
    std::optional<Notice> notice = DecodeNotice(packet.bytes);
    if (!notice) {
        End(DisconnectCause::InvalidData);
        return;
    }
    // Pongs are used up here and never reach the inbox. A pong of 100 at local time 40 gives an
    // offset of 60, so at 41 the server's time reads 101.
    if (const auto* pong = std::get_if<Pong>(&*notice)) {
        lastPong = pong->serial;
        clockOffset = pong->time - SteadySeconds();
        return;
    }
    // A welcome sets the clock too, but goes on to the inbox for the game to see.
    if (const auto* welcome = std::get_if<Welcome>(&*notice)) {
        welcomed = true;
        clockOffset = welcome->time - SteadySeconds();
    }
    if (packet.delivery == Delivery::Reliable || inboxCost < inboxThatSkipsUnreliable) {
        inbox.push_back({std::move(*notice), packet.bytes.size() + noticeOverhead});
        inboxCost += inbox.back().cost;
    }
}

void Connection::End(DisconnectCause cause) {
    // The first cause wins; later calls do not replace it.
    ending = ending.value_or(cause);
    transport.reset();
}

}  // namespace driftline::net

#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/net/protocol/codec.h"
#include "engine/net/protocol/transport.h"

namespace driftline::net {

/// A server on loopback that tells its one client whatever a test wants, true or not. It welcomes the
/// client and answers its pings in order; any other request goes to `answer`, on the server's own thread.
class HostileServer {
public:
    using Answer = std::function<std::vector<Notice>(const Request&)>;
    /// The notices of one round of a flood.
    using Round = std::function<std::vector<Notice>(int round)>;

    explicit HostileServer(Answer answer = {});
    ~HostileServer();

    NetAddress Address() const { return {.port = port}; }
    /// After whatever was told before.
    void Tell(std::vector<Notice> notices);
    /// Ends every connection from then on as soon as it is made, with that cause, in place of a welcome.
    void RefuseWith(DisconnectCause cause);
    /// Sends round after round, as fast as the client takes them, until `rounds` have gone.
    void Flood(Round round, int rounds);
    bool IsFlooding() const { return flooding; }
    int RoundsSent() const { return roundsSent; }

private:
    void Serve();
    std::optional<DisconnectCause> Refusal();
    void Note(const TransportEvent& event);
    void SendWhatIsDue();
    void Send(const Notice& notice);

    Answer answer;
    std::unique_ptr<Transport> transport;
    std::uint16_t port = 0;
    PeerId client = 0;

    std::mutex lock;
    std::vector<Notice> told;
    Round round;
    int roundsLeft = 0;
    std::optional<DisconnectCause> refusal;

    std::atomic<bool> flooding = false;
    std::atomic<int> roundsSent = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace driftline::net

#pragma once

#include "engine/net/server/service.h"

namespace driftline::net {

/// A service with no socket: it counts what it sends to each peer, and keeps the notices of those asked for.
class ServiceHarness final : public Outlet {
public:
    struct Received {
        double bytes = 0.0;
        std::size_t packets = 0;
        std::vector<Notice> notices;
        std::optional<DisconnectCause> ending;
    };

    ServiceHarness() = default;

    /// A peer with this nickname, connected and known to the service.
    PeerId Connect(std::string nickname, bool keepsNotices = false);
    /// Passes the request on, as it would come over the socket, and publishes.
    void Ask(PeerId peer, const Request& request);
    void AdvanceTo(double seconds);
    double Now() const { return now; }

    bool IsDropped(PeerId peer) const { return From(peer).ending.has_value(); }
    /// What the service has sent the peer so far.
    double BytesTo(PeerId peer) const { return From(peer).bytes; }
    double BytesToAll() const;
    /// Removes and returns the notices that the peer has received.
    std::vector<Notice> TakeNotices(PeerId peer);

    Service service{*this, "Test"};

private:
    void Send(PeerId peer, ByteView bytes, Delivery delivery) override;
    void Close(PeerId peer, DisconnectCause cause) override;
    void Report(const std::string& /*line*/) override {}
    const Received& From(PeerId peer) const;

    std::map<PeerId, Received> peers;
    std::set<PeerId> keepers;
    PeerId lastPeer = 0;
    double now = 0.0;
};

}  // namespace driftline::net

#include "net_support/service_harness.h"

#include <utility>

namespace driftline::net {

PeerId ServiceHarness::Connect(std::string nickname, bool keepsNotices) {
    const PeerId peer = ++lastPeer;
    if (keepsNotices) {
        keepers.insert(peer);
    }
    service.Connect(peer, protocolVersion, "127.0.0.1");
    Ask(peer, SetProfile{std::move(nickname)});
    return peer;
}

void ServiceHarness::Ask(PeerId peer, const Request& request) {
    const bool streams = std::holds_alternative<StateUpdate>(request);
    service.Receive(peer, Encode(request), streams ? Delivery::Unreliable : Delivery::Reliable);
    service.Publish();
}

void ServiceHarness::AdvanceTo(double seconds) {
    now = seconds;
    service.SetTime(now);
    service.Publish();
}

double ServiceHarness::BytesToAll() const {
    double bytes = 0.0;
    for (const auto& [peer, received] : peers) {
        bytes += received.bytes;
    }
    return bytes;
}

std::vector<Notice> ServiceHarness::TakeNotices(PeerId peer) {
    return std::exchange(peers[peer].notices, {});
}

void ServiceHarness::Send(PeerId peer, ByteView bytes, Delivery /*delivery*/) {
    Received& received = peers[peer];
    received.bytes += static_cast<double>(bytes.size());
    ++received.packets;
    if (keepers.contains(peer)) {
        std::optional<Notice> notice = DecodeNotice(bytes);
        received.notices.push_back(notice ? std::move(*notice) : Notice{Welcome{"undecodable"}});
    }
}

void ServiceHarness::Close(PeerId peer, DisconnectCause cause) {
    peers[peer].ending = cause;
}

const ServiceHarness::Received& ServiceHarness::From(PeerId peer) const {
    static const Received nothing;
    const auto found = peers.find(peer);
    return found != peers.end() ? found->second : nothing;
}

}  // namespace driftline::net

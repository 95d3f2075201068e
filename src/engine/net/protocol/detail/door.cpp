#include "engine/net/protocol/detail/door.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace driftline::net {
namespace {

// A handshake that the other end does not finish holds a slot of the peer table; an honest one is done in a
// round trip or two. Those in flight are bounded in all, and per address by as many connections as it may
// hold, so that it can open them at once; the oldest of the address that holds most makes way for a newcomer
// from elsewhere.
constexpr double handshakeSeconds = 2.0;
// Only one older than this makes way: an honest one may be a round trip from done, and its peer thinks it is
// in.
constexpr double handshakeSecondsBeforeMakingWay = 0.5;
constexpr int handshakesInAll = 128;
// How long the count of connections per address may be trusted while a burst of handshakes arrives.
constexpr double censusSeconds = 0.01;

std::uint16_t BigEndianAt(std::span<const enet_uint8> datagram, std::size_t at) {
    return static_cast<std::uint16_t>(datagram[at] << 8 | datagram[at + 1]);
}

bool IsHandshaking(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
           peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

}  // namespace

bool IsHandshake(std::span<const enet_uint8> datagram) {
    if (datagram.size() < sizeof(ENetProtocolHeader) + sizeof(ENetProtocolCommandHeader)) {
        return false;
    }
    const enet_uint16 peerId = ENET_NET_TO_HOST_16(datagram[0] | (datagram[1] << 8));
    if ((peerId & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        return false;
    }
    const bool timed = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
    const std::size_t header = timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
    return (datagram[header] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

std::optional<std::size_t> SenderOf(std::span<const enet_uint8> datagram) {
    if (datagram.size() < sizeof(enet_uint16)) {
        return std::nullopt;
    }
    const std::size_t slot = (datagram[0] << 8 | datagram[1]) & ENET_PROTOCOL_MAXIMUM_PEER_ID;
    return slot != ENET_PROTOCOL_MAXIMUM_PEER_ID ? std::optional(slot) : std::nullopt;
}

bool CarriesFragment(std::span<const enet_uint8> datagram) {
    const bool timed = (BigEndianAt(datagram, 0) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
    std::size_t at = timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const enet_uint8 command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
            command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            return true;
        }
        const std::size_t size = enet_protocol_command_size(command);
        if (size == 0 || at + size > datagram.size()) {
            return false;
        }
        std::size_t lengthAt = 0;
        if (command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) {
            lengthAt = offsetof(ENetProtocolSendReliable, dataLength);
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) {
            lengthAt = offsetof(ENetProtocolSendUnreliable, dataLength);
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
            lengthAt = offsetof(ENetProtocolSendUnsequenced, dataLength);
        }
        at += size + (lengthAt != 0 ? BigEndianAt(datagram, at + lengthAt) : 0);
    }
    return false;
}

Door::Door(ENetHost& enet, int connectionsPerAddress)
    : enet(enet),
      connectionsPerAddress(connectionsPerAddress),
      handshakesPerAddress(std::min(connectionsPerAddress, handshakesInAll)),
      begun(enet.peerCount, 0.0),
      censusAt(-censusSeconds) {}

bool Door::Admits(enet_uint32 host, double now) {
    if (now > censusAt + censusSeconds) {
        TakeCensus(now);
    }
    const Knocks& knocks = addresses[host];
    if (knocks.open >= connectionsPerAddress || knocks.handshakes >= handshakesPerAddress) {
        return false;
    }
    if (handshakes >= handshakesInAll && !MakeWayFor(host, now)) {
        return false;
    }
    Knocks& admitted = addresses[host];
    ++admitted.open;
    ++admitted.handshakes;
    ++handshakes;
    return true;
}

void Door::EndSlowHandshakes(double now) {
    for (ENetPeer& peer : Peers()) {
        if (HandshakeBegan(peer, now) < now - handshakeSeconds) {
            Cut(peer);
        }
    }
}

double Door::HandshakeBegan(const ENetPeer& peer, double now) {
    double& began = begun[peer.incomingPeerID];
    began = IsHandshaking(peer) ? (began == 0.0 ? now : began) : 0.0;
    return began == 0.0 ? std::numeric_limits<double>::infinity() : began;
}

void Door::TakeCensus(double now) {
    addresses.clear();
    handshakes = 0;
    for (ENetPeer& peer : Peers()) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
            continue;
        }
        Knocks& knocks = addresses[peer.address.host];
        ++knocks.open;
        if (const double began = HandshakeBegan(peer, now); began <= now) {
            ++knocks.handshakes;
            ++handshakes;
            if (knocks.oldest == nullptr || began < begun[knocks.oldest->incomingPeerID]) {
                knocks.oldest = &peer;
            }
        }
    }
    censusAt = now;
}

bool Door::MakeWayFor(enet_uint32 host, double now) {
    const auto busiest = [this] {
        return std::ranges::max_element(addresses, {},
                                        [](const auto& entry) { return entry.second.handshakes; });
    };
    if (busiest()->second.oldest == nullptr) {
        TakeCensus(now);
    }
    Knocks& most = busiest()->second;
    if (most.oldest == nullptr || most.handshakes <= addresses[host].handshakes ||
        begun[most.oldest->incomingPeerID] > now - handshakeSecondsBeforeMakingWay) {
        return false;
    }
    Cut(*std::exchange(most.oldest, nullptr));
    --most.open;
    --most.handshakes;
    --handshakes;
    return true;
}

void Door::Cut(ENetPeer& peer) {
    begun[peer.incomingPeerID] = 0.0;
    enet_peer_reset(&peer);
}

}  // namespace driftline::net

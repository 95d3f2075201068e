/*
 * Decides which connection requests ENet gets to see, so that no address can take up too many
 * connections or unfinished handshakes. HandshakeIn recognises a request in a raw datagram and
 * Admits judges it against counts per address. The counts come from a census of ENet's peers and
 * are adjusted by hand between censuses, as requests are admitted or handshakes cut.
 * EndSlowHandshakes takes a fresh census and, in a crowd, resets handshakes that have run too
 * long.
 */
#include "engine/net/protocol/detail/door.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/net/protocol/room.h"
#include "engine/net/protocol/server_bounds.h"

namespace driftline::net {
namespace {

using ServerBounds::handshakeSeconds;
using ServerBounds::handshakeSecondsBeforeMakingWay;
using ServerBounds::handshakesInAll;
using ServerBounds::handshakesOfACrowd;
using ServerBounds::secondsOfEndedHandshakes;

// How long the count of connections per address may be trusted while a burst of handshakes arrives.
constexpr double censusSeconds = 0.01;

std::uint16_t BigEndianAt(std::span<const enet_uint8> datagram, std::size_t at) {
    return static_cast<std::uint16_t>(datagram[at] << 8 | datagram[at + 1]);
}

std::uint32_t BigEndian32At(std::span<const enet_uint8> datagram, std::size_t at) {
    return static_cast<std::uint32_t>(BigEndianAt(datagram, at)) << 16 | BigEndianAt(datagram, at + 2);
}

// Highest byte first: 0x1234 in two bytes is written as 0x12, 0x34.
void PutBigEndian(std::span<enet_uint8> datagram, std::size_t at, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        datagram[at + i] = static_cast<enet_uint8>(value >> (8 * (bytes - 1 - i)));
    }
}

/// The first word of every datagram, which the caller has checked that it holds: the receiver's slot for the
/// sender, with flags in its top bits. Read in network order, as it was written.
std::uint16_t HeaderOf(std::span<const enet_uint8> datagram) {
    return BigEndianAt(datagram, 0);
}

// The commands start at byte 4 when the header carries a sent time and at byte 2 when it does not.
std::size_t CommandsAt(std::uint16_t header) {
    const bool timed = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
    return timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
}

bool IsHandshaking(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT ||
           peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

}  // namespace

std::optional<Handshake> HandshakeIn(std::span<const enet_uint8> datagram) {
    // Sizes are checked before the bytes they cover are read: first the header word, then the
    // whole connect command.
    if (datagram.size() < offsetof(ENetProtocolHeader, sentTime)) {
        return std::nullopt;
    }
    const std::uint16_t header = HeaderOf(datagram);
    // ENet has no compressor to unpack the rest with.
    if ((header & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID ||
        (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
        return std::nullopt;
    }
    const std::size_t at = CommandsAt(header);
    if (datagram.size() < at + sizeof(ENetProtocolConnect) ||
        (datagram[at] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) {
        return std::nullopt;
    }
    // ENet takes no connection with a channel count outside these limits, so such a request must
    // not be counted as one.
    const std::uint32_t channels = BigEndian32At(datagram, at + offsetof(ENetProtocolConnect, channelCount));
    if (channels < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channels > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
        return std::nullopt;
    }
    return Handshake{.callerSlot = BigEndianAt(datagram, at + offsetof(ENetProtocolConnect, outgoingPeerID)),
                     .connectId = BigEndian32At(datagram, at + offsetof(ENetProtocolConnect, connectID))};
}

// Steps from command to command, since a datagram can hold several and a fragment may follow
// others. The caller must have checked that the header word is there.
bool CarriesFragment(std::span<const enet_uint8> datagram) {
    std::size_t at = CommandsAt(HeaderOf(datagram));
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const enet_uint8 command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
            command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            return true;
        }
        const std::size_t size = enet_protocol_command_size(command);
        // An unknown command has size 0 and would keep the loop on the same byte for ever.
        if (size == 0 || at + size > datagram.size()) {
            return false;
        }
        // 0 stands for a command without payload; no length field can lie there, because each
        // command begins with its own header.
        std::size_t lengthAt = 0;
        if (command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) {
            lengthAt = offsetof(ENetProtocolSendReliable, dataLength);
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) {
            lengthAt = offsetof(ENetProtocolSendUnreliable, dataLength);
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
            lengthAt = offsetof(ENetProtocolSendUnsequenced, dataLength);
        }
        // The payload follows its command: an unreliable send of 8 bytes at 4 with 10 bytes of
        // data puts the next command at 22. A length past the end stops the loop.
        at += size + (lengthAt != 0 ? BigEndianAt(datagram, at + lengthAt) : 0);
    }
    return false;
}

// `begun` has one entry per ENet slot and is indexed by incomingPeerID. The negative censusAt
// makes the first request at any time above 0 take a census.
Door::Door(ENetHost& enet, int connectionsPerAddress)
    : enet(enet),
      connectionsPerAddress(connectionsPerAddress),
      handshakesPerAddress(std::min(connectionsPerAddress, handshakesInAll)),
      begun(enet.peerCount),
      censusAt(-censusSeconds) {
    callers.reserve(enet.peerCount);
    inFlight.reserve(enet.peerCount);
}

bool Door::Admits(const ENetAddress& from, const Handshake& handshake, double now) {
    if (now > censusAt + censusSeconds) {
        TakeCensus(now);
    }
    const Caller caller{.host = from.host, .port = from.port, .connectId = handshake.connectId};
    // A repeat of one that ENet holds, which ENet would drop only after a look at every slot.
    if (IsKnown(caller)) {
        return false;
    }
    // An address over its limit is told so. The refusals further down are silent, and since ENet
    // clients repeat an unanswered request, a later try may still get in.
    Knocks& knocks = addresses[from.host];
    if (knocks.open >= connectionsPerAddress) {
        Refuse(from, handshake);
        return false;
    }
    const bool tableIsFull = open >= static_cast<int>(enet.peerCount);
    // MakeWayFor can cut another caller's handshake, so it is asked last, when the address is
    // within its own limit but the total or the table is full.
    if (knocks.handshakes >= handshakesPerAddress ||
        ((handshakes >= handshakesInAll || tableIsFull) && !MakeWayFor(from.host, now))) {
        return false;
    }
    // Counted by hand because ENet has not seen the request yet; the next census replaces these
    // numbers with what ENet really holds.
    ++knocks.open;
    ++knocks.handshakes;
    ++handshakes;
    ++open;
    // Kept apart from `callers`, which has to stay sorted for the binary search in IsKnown.
    admitted.push_back(caller);
    return true;
}

void Door::EndSlowHandshakes(double now) {
    // Comes first so that `inFlight` and the start times match ENet's present peers.
    TakeCensus(now);
    std::erase_if(ended, [now](const auto& entry) { return entry.second < now - secondsOfEndedHandshakes; });
    if (handshakes < handshakesOfACrowd) {
        return;
    }
    for (ENetPeer* peer : inFlight) {
        if (begun[peer->incomingPeerID].at < now - handshakeSeconds) {
            Cut(*peer, now);
        }
    }
}

double Door::HandshakeBegan(const ENetPeer& peer, double now) {
    Began& began = begun[peer.incomingPeerID];
    if (!IsHandshaking(peer)) {
        began = {};
        // Infinity fails the census's test against `now`, so a peer that is not handshaking is not
        // counted as one.
        return std::numeric_limits<double>::infinity();
    }
    // A slot that ENet has reset and given to another caller since the last look.
    if (began.at == 0.0 || began.connectId != peer.connectID) {
        // The time is that of the first census to see the handshake, so it may be slightly later
        // than the real start.
        began = {.connectId = peer.connectID, .at = now};
    }
    return began.at;
}

void Door::TakeCensus(double now) {
    addresses.clear();
    callers.clear();
    admitted.clear();
    inFlight.clear();
    handshakes = 0;
    open = 0;
    for (ENetPeer& peer : Peers()) {
        // Other states still occupy a slot, so peers that are on their way out count as open too.
        if (peer.state == ENET_PEER_STATE_DISCONNECTED) {
            continue;
        }
        ++open;
        Knocks& knocks = addresses[peer.address.host];
        ++knocks.open;
        // ENet keeps the id in network order; converted, it compares equal to the one that
        // HandshakeIn read.
        callers.push_back({.host = peer.address.host,
                           .port = peer.address.port,
                           .connectId = ENET_NET_TO_HOST_32(peer.connectID)});
        if (HandshakeBegan(peer, now) <= now) {
            ++knocks.handshakes;
            ++handshakes;
            inFlight.push_back(&peer);
        }
    }
    std::ranges::sort(callers);
    censusAt = now;
}

bool Door::IsKnown(const Caller& caller) const {
    return std::ranges::binary_search(callers, caller) ||
           std::ranges::find(admitted, caller) != admitted.end();
}

bool Door::HasEndedHandshakesOfLate(enet_uint32 host, double now) const {
    const auto found = ended.find(host);
    return found != ended.end() && found->second >= now - secondsOfEndedHandshakes;
}

bool Door::MakeWayFor(enet_uint32 host, double now) {
    // An address that lately had a handshake cut may not push out others, or two callers could go
    // on displacing each other.
    if (HasEndedHandshakesOfLate(host, now)) {
        return false;
    }
    ENetPeer* chosen = nullptr;
    // Picks the oldest handshake of the address that holds most, provided that is more than the
    // asker holds. If the asker holds 1 and others 3 and 5, one of the 5 goes; if nobody holds
    // more than the asker, nothing is cut.
    int most = addresses[host].handshakes;  // Which the chosen one's address must hold more than.
    double oldest = std::numeric_limits<double>::infinity();
    for (ENetPeer* peer : inFlight) {
        // ENet may have finished it, or ended it and given its slot to another, since the census.
        const Began& began = begun[peer->incomingPeerID];
        if (!IsHandshaking(*peer) || began.connectId != peer->connectID ||
            began.at > now - handshakeSecondsBeforeMakingWay) {
            continue;
        }
        const int holds = addresses[peer->address.host].handshakes;
        const bool isOlder = holds == most && began.at < oldest;
        // Without the test for a chosen one, a tie with the asker's own count would be enough to
        // lose a handshake.
        if (holds > most || (chosen != nullptr && isOlder)) {
            chosen = peer;
            most = holds;
            oldest = began.at;
        }
    }
    if (chosen == nullptr) {
        return false;
    }
    Cut(*chosen, now);
    return true;
}

void Door::Cut(ENetPeer& peer, double now) {
    Knocks& knocks = addresses[peer.address.host];
    --knocks.open;
    --knocks.handshakes;
    --handshakes;
    --open;
    // Cleared so that the slot's next caller gets a start time of its own. `inFlight` keeps its
    // pointer, which MakeWayFor skips because a reset peer is no longer handshaking.
    begun[peer.incomingPeerID] = {};
    ended[peer.address.host] = now;
    enet_peer_reset(&peer);
}

/// With a disconnect from the connection that the caller named, in a datagram no longer than its request, so
/// that nobody can have the server send another more than was sent to it.
void Door::Refuse(const ENetAddress& to, const Handshake& handshake) {
    ++refusals[to.host];
    constexpr std::size_t command = offsetof(ENetProtocolHeader, sentTime);
    // Ten bytes, 2 of header and 8 of command, against at least 50 in a connect request.
    std::array<enet_uint8, command + sizeof(ENetProtocolDisconnect)> datagram{};
    // Masking leaves the flag bits clear, which announces no sent time and so puts the command at
    // byte 2.
    PutBigEndian(datagram, 0, handshake.callerSlot & ENET_PROTOCOL_MAXIMUM_PEER_ID, sizeof(enet_uint16));
    // Unsequenced, so no acknowledgement is expected; there is no peer here that could wait for
    // one.
    datagram[command] =
        static_cast<enet_uint8>(ENET_PROTOCOL_COMMAND_DISCONNECT) | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
    datagram[command + offsetof(ENetProtocolCommandHeader, channelID)] = 0xFF;
    PutBigEndian(datagram, command + offsetof(ENetProtocolDisconnect, data),
                 static_cast<std::uint32_t>(DisconnectCause::TooManyConnectionsFromAddress),
                 sizeof(enet_uint32));
    ENetBuffer buffer{.data = datagram.data(), .dataLength = datagram.size()};
    enet_socket_send(enet.socket, &to, &buffer, 1);
}

}  // namespace driftline::net

#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

/// What the transport reads of a datagram before ENet handles it, and the door that it keeps with that. Only
/// the transport includes this, so that ENet's types stay behind it.
namespace driftline::net {

/// A request for a connection, whole enough that ENet makes a peer of it when it has a slot.
struct Handshake {
    enet_uint16 callerSlot = 0;  ///< Of the connection at the caller's end, which an answer names.
    enet_uint32 connectId = 0;   ///< Which the caller draws afresh for each connection that it asks for.
};

/// A datagram that names no peer, and whose one command is a whole connect.
std::optional<Handshake> HandshakeIn(std::span<const enet_uint8> datagram);
/// Whether any of a peer's commands in the datagram is a fragment of a longer message.
bool CarriesFragment(std::span<const enet_uint8> datagram);

/// Looks at each handshake before ENet gives it a slot of the peer table, and lets in only as many from one
/// address as the limits allow. What it counts are the peers that ENet holds, never the datagrams that asked
/// for them. Knows when each unfinished handshake began, and ends those that take too long while the door is
/// crowded.
class Door {
public:
    Door(ENetHost& enet, int connectionsPerAddress);

    /// Of the handshake that ENet has just received; answers one that its address has no room for.
    bool Admits(const ENetAddress& from, const Handshake& handshake, double now);
    void EndSlowHandshakes(double now);
    /// How many handshakes each address was refused since the last call, because it held all the connections
    /// that it may.
    std::unordered_map<enet_uint32, int> TakeRefusals() { return std::exchange(refusals, {}); }

private:
    struct Knocks {
        int open = 0;  ///< Connections in any state, handshakes too.
        int handshakes = 0;
    };
    /// A connection as ENet tells it apart from the repeats of the datagram that asked for it.
    struct Caller {
        enet_uint32 host = 0;
        enet_uint16 port = 0;
        enet_uint32 connectId = 0;

        auto operator<=>(const Caller&) const = default;
    };
    struct Began {
        enet_uint32 connectId = 0;
        double at = 0.0;  ///< 0 while the slot holds no handshake.
    };

    std::span<ENetPeer> Peers() const { return {enet.peers, enet.peerCount}; }

    /// Also notes when it began, the first time that it is seen. Gives infinity for a peer that is not in
    /// one.
    double HandshakeBegan(const ENetPeer& peer, double now);
    void TakeCensus(double now);
    bool IsKnown(const Caller& caller) const;
    bool HasEndedHandshakesOfLate(enet_uint32 host, double now) const;
    /// Ends the oldest of the handshakes that are older than an honest one would be, of the address that
    /// holds most of them, if that is more than `host` has, and `host` has had none of its own ended of late.
    bool MakeWayFor(enet_uint32 host, double now);
    void Cut(ENetPeer& peer, double now);
    void Refuse(const ENetAddress& to, const Handshake& handshake);

    ENetHost& enet;
    int connectionsPerAddress;
    int handshakesPerAddress;
    std::vector<Began> begun;  ///< By slot.
    // As of the census, and counting what was let in since.
    std::unordered_map<enet_uint32, Knocks> addresses;
    std::vector<Caller> callers;      ///< Of every connection as of the census, in order.
    std::vector<Caller> admitted;     ///< Since the census.
    std::vector<ENetPeer*> inFlight;  ///< Only as of the census.
    int handshakes = 0;
    int open = 0;
    double censusAt;
    /// Of each address whose handshakes the door had to end, the last time that it did.
    std::unordered_map<enet_uint32, double> ended;
    std::unordered_map<enet_uint32, int> refusals;
};

}  // namespace driftline::net

#pragma once

#include <enet/enet.h>

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

/// What the transport reads of a datagram before ENet handles it, and the door that it keeps with that. Only
/// the transport includes this, so that ENet's types stay behind it.
namespace driftline::net {

/// Whether a datagram asks for a new connection: it names no peer, and its one command is a connect.
bool IsHandshake(std::span<const enet_uint8> datagram);
/// The slot of the peer that sent the datagram, or none for a handshake or garbage.
std::optional<std::size_t> SenderOf(std::span<const enet_uint8> datagram);
/// Whether any of a peer's commands in the datagram is a fragment of a longer message.
bool CarriesFragment(std::span<const enet_uint8> datagram);

/// Looks at each handshake before ENet gives it a slot of the peer table, and lets in only as many from one
/// address as the limits allow. Knows when each unfinished handshake began, and ends those that take too
/// long.
class Door {
public:
    Door(ENetHost& enet, int connectionsPerAddress);

    bool Admits(enet_uint32 host, double now);
    void EndSlowHandshakes(double now);

private:
    struct Knocks {
        int open = 0;  ///< Connections in any state, handshakes too.
        int handshakes = 0;
        ENetPeer* oldest = nullptr;  ///< Of its handshakes.
    };

    std::span<ENetPeer> Peers() const { return {enet.peers, enet.peerCount}; }

    /// Also notes when it began, the first time that it is seen. Gives infinity for a peer that is not in
    /// one.
    double HandshakeBegan(const ENetPeer& peer, double now);
    void TakeCensus(double now);
    /// Ends the oldest handshake of the address that has the most in flight, if that is more than `host` has.
    bool MakeWayFor(enet_uint32 host, double now);
    void Cut(ENetPeer& peer);

    ENetHost& enet;
    int connectionsPerAddress;
    int handshakesPerAddress;
    std::vector<double> begun;  ///< By slot; 0 while it is not in a handshake.
    std::unordered_map<enet_uint32, Knocks> addresses;
    int handshakes = 0;
    double censusAt;
};

}  // namespace driftline::net

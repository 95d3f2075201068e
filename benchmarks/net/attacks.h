#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net_support/hostile_crowd.h"
#include "net_support/raw_peer.h"

namespace driftline::net {

using Crowds = std::vector<std::unique_ptr<HostileCrowd>>;

/// What an attack has set going; it stops when it is destroyed.
struct Onslaught {
    Crowds crowds;
    /// Sockets that speak only the transport, for what no client would send.
    std::vector<std::unique_ptr<RawPeer>> bare;
    int bareShutOut = 0;  ///< Of those that asked to be let in.
    std::unique_ptr<KnockingCrowd> knockers;
};

/// Gathers crowds from so many loopback addresses and sets them going.
using Attack = std::function<Onslaught(const NetAddress& server, int addresses)>;

struct NamedAttack {
    std::string name;
    Attack attack;
};

/// The honest pair's room, which some crowds go for.
inline constexpr std::string_view honestRoom = "Honest";

/// Each within what the server allows one connection.
std::vector<NamedAttack> Attacks();

}  // namespace driftline::net

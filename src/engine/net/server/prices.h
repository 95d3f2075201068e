#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/net/protocol/server_bounds.h"

/// What the server charges a connection for what it sends, keeps or works out on its behalf. All in bytes, or
/// bytes a second; work is priced as the bytes that it would take to send its result. The allowances that pay
/// for it are among the server's bounds.
namespace driftline::net::Prices {

/// On top of a packet's own bytes, for each packet that the server sends.
inline constexpr double packetCost = 128.0;
/// For a pong, which reaches nobody else: a driver that runs faster than the clock pings in every frame.
inline constexpr double pongCost = 32.0;
/// Entering a room, on top of the answer and the replay that are charged as they are sent.
inline constexpr double entryCost = 4096.0;
/// For each room in a room list, on top of its bytes: its share of the packet.
inline constexpr double listingCost = 16.0;

/// Packets that the server sends: their bytes together, and how many there are.
constexpr double SentCost(double bytes, std::size_t packets) {
    return bytes + packetCost * static_cast<double>(packets);
}

/// A request of so many bytes that the server passes on to so many receivers; one at least, for the work.
constexpr double RequestCost(std::size_t bytes, int receivers) {
    return SentCost(static_cast<double>(bytes), 1) * std::max(1, receivers);
}

constexpr double PingCost(std::size_t bytes) {
    return static_cast<double>(bytes) + pongCost;
}

/// Entering a room, with the answer and the replay that it brings: so many bytes in so many packets.
constexpr double EntryCost(std::size_t requestBytes, double answerBytes, std::size_t answerPackets) {
    return static_cast<double>(requestBytes) + entryCost + SentCost(answerBytes, answerPackets);
}

/// A room's listing told to so many lobby visitors. Never more than a whole burst of lobby news, so that a
/// change to a crowded lobby can always be paid for, if late.
constexpr double ListingCost(std::size_t listingBytes, std::size_t visitors) {
    const double toldToAll =
        (static_cast<double>(listingBytes) + listingCost) * static_cast<double>(visitors);
    return std::min(toldToAll, ServerBounds::lobbyNewsBurst);
}

}  // namespace driftline::net::Prices

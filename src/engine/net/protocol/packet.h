#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace driftline::net {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Either way packets arrive in the order in which they were sent; an unreliable one may not arrive.
enum class Delivery { Reliable, Unreliable };

/// Names one connection, and is never used again.
using PeerId = std::uint64_t;

}  // namespace driftline::net

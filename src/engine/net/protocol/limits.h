#pragma once

#include <cstddef>

/// The bounds that both ends of a connection keep to. docs/online.md says what happens beyond each.
namespace driftline::NetLimits {

// In characters; the input fields share them.
inline constexpr int nicknameLength = 20;
inline constexpr int roomNameLength = 24;
inline constexpr int chatLength = 120;

inline constexpr int playersPerRoom = 16;
inline constexpr int objectsPerPlayer = 32;

inline constexpr std::size_t textBytes = 1024;
inline constexpr std::size_t listLength = 128;
inline constexpr std::size_t propertyBytes = 1024;  ///< Of one player or room, encoded.
inline constexpr std::size_t requestBytes = 4096;
inline constexpr std::size_t noticeBytes = 65536;
/// Of a room's history for each player, in bytes of notices: objects and buffered calls, 128 on top of each.
inline constexpr std::size_t historyBytesPerPlayer = 8192;

}  // namespace driftline::NetLimits

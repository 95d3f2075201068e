#pragma once

namespace driftline::lobby_key {

/// A player's property.
inline constexpr const char* ready = "Ready";
/// A room's listed property: the name of its level.
inline constexpr const char* scene = "scene";

}  // namespace driftline::lobby_key

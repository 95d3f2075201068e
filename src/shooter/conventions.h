#pragma once

#include <string_view>

#include "engine/scene/layers.h"

namespace driftline::fennic {

namespace tags {
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view enemy = "Enemy";
/// A weak spot. Its parent takes the damage.
inline constexpr std::string_view critical = "Critical";
inline constexpr std::string_view weapons = "Weapons";
}  // namespace tags

/// The layer of a collider says what it is made of.
namespace surface {
inline constexpr int ground = 3;
inline constexpr int enemy = 7;
inline constexpr int object = 8;
inline constexpr int grass = 10;
inline constexpr int metal = 11;
inline constexpr int mud = 12;
inline constexpr int wood = 13;

inline constexpr LayerMask solid = LayerMask::Of({ground, enemy, object, grass, metal, mud, wood});
}  // namespace surface

inline constexpr std::string_view playerObjectName = "Player";

}  // namespace driftline::fennic

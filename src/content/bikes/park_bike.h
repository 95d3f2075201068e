#pragma once

#include "engine/scene/template.h"

namespace driftline {

/// The tags by which the bike tells its grounds apart.
namespace bike_grounds {
inline constexpr std::string_view street = "street";
inline constexpr std::string_view grass = "grass";
inline constexpr std::string_view sand = "sand";
}  // namespace bike_grounds

/// "Bike": the self-contained motorbike with its rider, standing on its origin.
Template ParkBikeTemplate();

}  // namespace driftline

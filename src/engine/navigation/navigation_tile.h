#pragma once

#include <vector>

#include "engine/navigation/navigation_surface.h"

namespace driftline {

inline constexpr int cellsPerTile = 128;

/// Detour's data for one square of the surface, counted from the region's low corner; empty where none of it
/// can be walked on.
std::vector<unsigned char> BuildNavigationTile(const NavigationSurface& surface, int column, int row);

}  // namespace driftline

#pragma once

#include "content/places/scenery.h"

// Each stands on its footprint, with a look that the scenery's chance picks.
namespace driftline {

/// A few floors of flats over shops. Only the sides that lie on the edge of `block` face a street.
void AddShopHouse(Scenery& scenery, const Rect& footprint, const Rect& block);
void AddTower(Scenery& scenery, const Rect& footprint);
void AddHouse(Scenery& scenery, const Rect& footprint);

}  // namespace driftline

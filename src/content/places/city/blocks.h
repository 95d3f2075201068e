#pragma once

#include "content/places/city/city_plan.h"
#include "content/places/scenery.h"

namespace driftline {

/// Everything between the kerbs of one block.
void AddBlock(Scenery& scenery, const CityBlock& block);

}  // namespace driftline

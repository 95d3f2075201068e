#pragma once

#include "content/cars/grounds.h"
#include "content/places/city/city_plan.h"
#include "content/places/scenery.h"

namespace driftline {

inline constexpr float kerbHeight = 0.12f;
inline constexpr float pavementWidth = 5.0f;

/// The asphalt with its markings, and the promenade and the coast around it.
void AddStreets(Scenery& scenery, const CityPlan& plan);

/// Raises the area to a pavement with a kerb. The ground is what lies inside the pavement.
void AddPavement(Scenery& scenery, const Rect& area, Ground ground);

}  // namespace driftline

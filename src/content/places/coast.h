#pragma once

#include "content/places/scenery.h"

namespace driftline {

inline constexpr float seaLevel = -2.2f;

/// Makes an island of the area: a quay wall with a parapet along its edge, and around it the sea with its
/// boats, green islets and a lighthouse, all at least `openWater` metres out.
void AddCoast(Scenery& scenery, const Rect& land, float openWater);

}  // namespace driftline

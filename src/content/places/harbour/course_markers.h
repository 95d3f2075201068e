#pragma once

#include "content/places/scenery.h"

namespace driftline {

/// Casts pass through it, so wheels and cameras take no notice of a cone. A hit on it keeps the combo.
inline constexpr int coneLayer = Layers::ignoreRaycast;

/// A loose cone that a car knocks away.
void AddCone(Vec3 foot);
/// Words in the air that can be read from every side.
void AddFloatingCaption(Vec3 position, std::string_view words);

}  // namespace driftline

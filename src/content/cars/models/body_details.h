#pragma once

#include "content/cars/models/body_skin.h"

namespace driftline {

/// Grille, lamps, plates and exhausts.
void AddFrontAndRear(const BodySurface& surface, HalfBody& half, CarModel& model);
/// Arch lips, door seams, handle and mirror.
void AddSideDetails(const BodySurface& surface, HalfBody& half);
/// The floor and the machinery that shows when a panel has gone.
void AddUnderbody(const BodyShape& shape, HalfBody& half);
/// What only one style has, such as a hood scoop.
void AddStyleDetails(BodyStyle style, const BodySurface& surface, HalfBody& half);

}  // namespace driftline

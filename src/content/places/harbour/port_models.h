#pragma once

#include "content/places/scenery.h"

namespace driftline {

/// Width, height and length.
inline constexpr Vec3 containerSize{2.5f, 2.6f, 12.2f};

/// Rows of containers that run along the pose's forward axis, stacked to uneven heights.
void AddContainerStack(Scenery& scenery, const Pose& pose, int rows, int mostTiers);
/// Its boom reaches forward.
void AddGantryCrane(Scenery& scenery, const Pose& pose, Color color);
/// It floats at the pose, bow forward.
void AddCargoShip(Scenery& scenery, const Pose& pose);
/// Its doors and its name face forward.
void AddWarehouse(Scenery& scenery, const Pose& pose, std::string_view name, Color color);
/// A gate over the course that is read by those who drive through it along the pose's forward axis.
void AddStartGate(Scenery& scenery, const Pose& pose, float span);

Prop StorageTank();
Prop FloodlightMast();
Prop TyreStack();

}  // namespace driftline

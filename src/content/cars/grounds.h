#pragma once

#include "engine/physics/physics_material.h"

namespace driftline {

/// In the order of the ground table, so that it converts to a wheel's `groundIndex`.
enum class Ground { Asphalt, Grass, Sand };

/// The material for a collider that tyres are to treat as that ground. One without a material is asphalt.
PhysicsMaterialPtr SurfaceOf(Ground ground);
/// The material for a terrain whose layer 0 is grass and whose layer 1 is sand.
PhysicsMaterialPtr TerrainSurface();

/// The asset "VKTA_GroundMaterials", from assets/vehicle/grounds.json.
void RegisterGrounds();

}  // namespace driftline

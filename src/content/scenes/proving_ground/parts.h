#pragma once

#include "content/places/outdoors.h"
#include "content/scenes/proving_ground/layout.h"
#include "engine/scene/component.h"

namespace driftline::proving_ground {

// The steps of BuildProvingGroundScene, each in a source of its own.

void AddLevelGround();
void AddRamp();
void AddTerrain();
void AddSurroundings();
void AddTeleporter();
/// The row "TestMenuButtons" in the top left corner, and the panels that its buttons open.
void AddTestMenus(SceneObject& canvas, SceneObject& hud);

}  // namespace driftline::proving_ground

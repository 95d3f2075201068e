#pragma once

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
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
void AddYard();
/// With its computer drivers, who must wake before the player's car does.
void AddCourse();
/// The row "TestMenuButtons" in the top left corner, and the panels that its buttons open.
void AddTestMenus(SceneObject& canvas, SceneObject& hud);

void AddPlacesMenu(SceneObject& panel);

/// Markings are gathered in a builder, and laid on the ground as one object.
inline constexpr float paintHeight = 0.012f;
void Paint(MeshBuilder& paint, Vec2 center, Vec2 size, Color color = palette::white);
SceneObject& LayPaint(const MeshBuilder& paint);

}  // namespace driftline::proving_ground

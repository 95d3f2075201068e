#pragma once

#include "content/kit/icons.h"
#include "engine/scene/scene_object.h"

namespace driftline {

/// At the top of the HUD. `heading` is an object that has the player's place and yaw.
void AddCompass(SceneObject& hud, SceneObject& heading);
void MarkOnCompass(SceneObject& object, Icon icon);

}  // namespace driftline

#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

/// Builds the cameras, the hands and their motion effects below `rig`, and links the player to them.
void BuildViewRig(SceneObject& rig, SceneObject& player, SceneObject& head);

}  // namespace driftline

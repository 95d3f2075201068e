#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

/// For a level with a race manager: "GasButton", which lifts the front of the career's motorbike while it is
/// held. It appears once the player's vehicle turns out to be that.
void AddFrontLiftButton(SceneObject& hud);

}  // namespace driftline

#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

/// A figure in a helmet, seated on the motorbike whose model's frame is `parent`.
SceneObject& AddRider(SceneObject& parent);

}  // namespace driftline

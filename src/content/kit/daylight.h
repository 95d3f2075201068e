#pragma once

#include "engine/scene/scene_object.h"

// Each adds a top-level object with an Atmosphere and a sun Light, and returns it for adjusting.
namespace driftline {

/// A bright late morning. The sun stands behind and to the left of someone who looks along +z.
SceneObject& AddDaylight();
/// A low golden sun and long shadows.
SceneObject& AddEveningLight();
/// Stars and a blue moonlight that is still bright enough to drive by.
SceneObject& AddNightLight();

}  // namespace driftline

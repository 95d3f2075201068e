#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

/// The paths of the two networked characters' templates. Each stands on its origin.
inline constexpr const char* walkerPath = "Characters/Walker";
inline constexpr const char* runnerPath = "Characters/Runner";
inline constexpr float walkerFieldOfView = 58.0f;

void RegisterWalkers();

/// What a camera behind a character must stay out of.
LayerMask CameraObstacles();

}  // namespace driftline

#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

// Each stands on the point that it is given, except the drone, which hovers there.

/// It falls over backward, toward +z. Its head is named after it: "<name> head".
SceneObject& AddTrainingTarget(std::string_view name, Vec3 position);
SceneObject& AddDrone(Vec3 position);
/// It drops an ammunition box.
SceneObject& AddCrate(Vec3 position, float yaw);
SceneObject& AddBarrel(Vec3 position);
/// A loose cube for the graviton.
SceneObject& AddCube(Vec3 position);

}  // namespace driftline

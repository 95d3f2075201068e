#pragma once

#include "engine/core/rotation.h"

namespace driftline {
class SceneObject;
}

namespace driftline {

/// The templates that the shooter asks for by name.
void RegisterShooterAssets();

/// For a scene that is being built: "Player" with the pistol, standing at that point and facing +z, together
/// with the camera rig, the HUD, the pause menu and the sound manager.
SceneObject& AddShooterPlayer(Vec3 feet);

}  // namespace driftline

#pragma once

#include "content/kit/widgets/displays.h"

namespace driftline {

void RegisterShooterHudTemplates();

/// Builds the HUD and the pause menu, and links the player's components to them.
void AddShooterHud(SceneObject& player);

std::vector<KeyUse> ShooterKeys();

}  // namespace driftline

#pragma once

#include "engine/scene/template.h"

namespace driftline {

/// Widens a panel, and fills it with the live figures of the player's car.
void FillTelemetryPanel(SceneObject& panel);
/// The same on a canvas of its own.
Template TelemetryTemplate();

}  // namespace driftline

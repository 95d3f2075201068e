#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace driftline {

/// For a scene builder, after AddDrivingSystems. A canvas of its own, "VKTA_Canvas", below those of order 0:
/// the dial, the pop-up line, the buttons beside the pause button and, on a touch screen, the pedals and
/// steering. It leaves free the top left, the top centre and the upper half of the left edge.
SceneObject& AddDrivingHud();

/// Rows for a pause or options column. They switch the on-screen controls on and off and choose how they
/// steer.
void AddTouchOptions(SceneObject& column);

/// What every menu calls the ways of steering on screen, in the order of VKTA_Settings::MobileController.
std::vector<std::string> SteeringChoiceNames();

}  // namespace driftline

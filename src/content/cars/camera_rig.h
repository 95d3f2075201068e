#pragma once

#include "engine/scene/template.h"

namespace driftline {

Template PlayerCameraTemplate();

// What the player camera rides on: the first two stand in the scene, the others are mounted on a car.
Template CinematicCameraTemplate();
Template FixedCameraTemplate();
Template HoodCameraTemplate();
Template WheelCameraTemplate();

}  // namespace driftline

#pragma once

#include "content/places/scenery.h"
#include "traffic/roadwise/intersection.h"

// Each stands on `foot` and faces along its forward axis, with the road on its right.
namespace driftline {

void AddStopSign(Scenery& scenery, const Pose& foot);
void AddTrafficLight(Scenery& scenery, const Pose& foot, Roadwise::Intersection& intersection, int group);

}  // namespace driftline

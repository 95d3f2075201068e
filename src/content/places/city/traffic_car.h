#pragma once

#include "content/places/places.h"
#include "traffic/roadwise/vehicle_ai.h"

namespace driftline {

/// A car that drives itself on the graph. `variant` picks its shape, colour and pace.
Roadwise::VehicleAI& AddTrafficCar(Roadwise::TrafficSystem& system, const Pose& pose, int variant,
                                   TimeOfDay time);

}  // namespace driftline

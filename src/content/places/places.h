#pragma once

#include <vector>

#include "engine/core/rotation.h"

// Each builds the top-level objects of a place: its ground, scenery, colliders, sky and sun, and no camera.
// Call them while a scene is being built, or inside BuildAndWake.
namespace driftline {

enum class TimeOfDay { Day, Night };

struct Place {
    /// On the ground, which is at y = 0, and far enough apart for a car on each. The first is for playing
    /// alone, and a room of the career has one of its own for each player.
    std::vector<Pose> spawnPoints;
};

/// With its traffic. The first spawn point stands at a kerb, with a pavement on its right to walk on.
Place BuildCity(TimeOfDay time, int trafficCars = 24);
/// The first spawn point stands at the middle of one edge of the clear square and faces its centre.
Place BuildHarbour();

}  // namespace driftline

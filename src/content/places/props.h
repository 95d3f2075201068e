#pragma once

#include "content/places/scenery.h"

/// Outdoor furniture and plants. Whatever has a front faces +z.
namespace driftline::props {

enum class Foliage { Green, Lime, Blossom, Autumn };

Prop Tree(Foliage foliage);
Prop Pine();
Prop Palm();
Prop Bush();
Prop Bench();
Prop Hydrant();
Prop LitterBin();
Prop BusShelter();
Prop Fountain();
Prop Sailboat();
Prop Lighthouse();

/// Its arm reaches forward. At night it glows, and lays a pool of light on the ground.
void AddStreetLamp(Scenery& scenery, Vec3 foot, float yaw);

/// A bar with four sides and no ends: the cheapest pole.
Mesh Post(Vec3 from, Vec3 to, float thickness);

}  // namespace driftline::props

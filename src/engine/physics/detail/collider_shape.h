#pragma once

#include "engine/physics/collider.h"

namespace driftline {

/// A collider's geometry at its scale, around the collider's centre.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, Hull, Triangles, Terrain };

    Kind kind = Kind::None;
    Bounds bounds{};
    float radius = 0.0f;
    Axis axis = Axis::Y;
    const Mesh* mesh = nullptr;
    Vec3 meshScale = Vec3::one;
    const TerrainData* terrain = nullptr;
};

}  // namespace driftline

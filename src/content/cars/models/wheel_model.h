#pragma once

#include "engine/core/mesh.h"

namespace driftline {

enum class WheelStyle {
    FiveSpoke,
    TwinSpoke,
    Mesh,
    DeepDish,
    Turbine,
    Rally,
    Gold,
    Steel,
    Tractor,
    Motorbike
};

/// A vertex-coloured tyre and rim, centred on an axle along x and alike from both sides. Shared for the run.
MeshPtr WheelMesh(WheelStyle style, float radius = 0.33f, float width = 0.25f);

}  // namespace driftline

#pragma once

#include "engine/scene/component.h"

namespace driftline {

class NavigationMesh;

/// The ground that agents find their way on, worked out from the static colliders in a region. A scene has
/// one. The mesh is built piece by piece, as agents first need it.
class NavigationSurface : public Component {
public:
    Bounds region{.extents = {250.0f, 30.0f, 250.0f}};  ///< In world space.
    LayerMask layers = LayerMask::all;
    float agentRadius = 1.5f;  ///< Paths keep this far from walls and edges.
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 35.0f;
    float cellSize = 0.5f;

    NavigationSurface();
    ~NavigationSurface() override;

    /// The settings and the scenery are read from the first call on.
    NavigationMesh& Walkable();

private:
    std::unique_ptr<NavigationMesh> mesh;
};

}  // namespace driftline

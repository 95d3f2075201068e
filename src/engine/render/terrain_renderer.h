#pragma once

#include "engine/core/terrain_data.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace driftline {

/// Shows a terrain with its painted layers. When it is created it adds the ground as static child objects.
class TerrainRenderer : public Component {
public:
    std::shared_ptr<const TerrainData> data;
    std::vector<Color> layerColors;  ///< One for each layer.

private:
    void OnCreate() override;
};

}  // namespace driftline

#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace driftline::BrixUrbanAssets {

/// Holds no behaviour: nothing in the game runs the grid.
class GridManager : public Component {};

class UrbanManager : public Component {
public:
    static inline Ref<UrbanManager> urbanManagerInstance;

    Ref<GridManager> gridManager;

    GridManager* GetGridManager() const {
        if (!gridManager) {
            Log::Warning("Grid manager is null");
        }
        return gridManager;
    }
};

}  // namespace driftline::BrixUrbanAssets

#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// For a component that hands out the parts below it. It searches for a missing part only for a moment after
/// it is enabled, so asking for a part that the car does not have costs nothing while driving.
class PartCollector {
public:
    bool componentsTaken = false;  ///< The moment has passed.

protected:
    ~PartCollector() = default;

    Routine CollectForAMoment() {
        componentsTaken = false;
        co_await Seconds{collectionSeconds};
        componentsTaken = true;
    }

    template <class Part>
    Part* Collected(Ref<Part>& cache, const SceneObject& root) const {
        if (!componentsTaken && !cache) {
            cache = root.GetInChildren<Part>(Inactive::Include);
        }
        return cache;
    }

private:
    static constexpr float collectionSeconds = 0.04f;
};

}  // namespace driftline

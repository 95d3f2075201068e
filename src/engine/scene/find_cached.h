#pragma once

#include "engine/scene/find.h"

namespace driftline {

/// For a static `Instance`: the cached component, else the first in the scene, else null.
template <class T>
T* FindCached(Ref<T>& cache) {
    if (!cache) {
        cache = FindComponent<T>();
    }
    return cache;
}

}  // namespace driftline

#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// The cached component, else the first on or below the owner's object, active or not, else null.
template <class T>
T* CachedChild(const Component& owner, Ref<T>& cache) {
    if (!cache) {
        cache = owner.GetInChildren<T>(Inactive::Include);
    }
    return cache;
}

}  // namespace driftline

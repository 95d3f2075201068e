#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// For a manager that outlives its scene. The first one becomes `instance` and is kept across scenes; one
/// that arrives with a later scene is disabled, its object is destroyed, and the result is false.
template <class T>
bool KeepFirst(Ref<T>& instance, T& candidate) {
    if (instance) {
        candidate.SetEnabled(false);
        candidate.Object().Destroy();
        return false;
    }
    instance = candidate;
    candidate.Object().Root().KeepAcrossScenes();
    return true;
}

}  // namespace driftline

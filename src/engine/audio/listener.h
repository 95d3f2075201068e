#pragma once

#include <functional>

#include "engine/core/per_run.h"

namespace driftline {

class SceneObject;

struct ListenerState {
    float volume = 1.0f;
    /// Holds every sound where it is. The time scale has no effect on sound.
    bool paused = false;
    /// Where the scene is heard from: the application answers with the main camera. Without an answer it is
    /// the origin.
    std::function<SceneObject*()> findEars;
};

inline ListenerState& Listener() {
    return PerRun<ListenerState>();
}

}  // namespace driftline

#pragma once

#include "engine/scene/delayed_calls.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/routine_runner.h"

namespace driftline {

/// The workings of the current World. Only this module includes it.
struct Runtime {
    static Runtime& Current();

    SceneIndex index;
    Dispatcher dispatcher;
    Hierarchy hierarchy{index};
    RoutineRunner routines;
    DelayedCalls delayedCalls;
};

}  // namespace driftline

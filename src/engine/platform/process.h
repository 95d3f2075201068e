#pragma once

#include "engine/core/per_run.h"

namespace driftline {

struct ProcessState {
    bool quitRequested = false;
    /// The player drives with on-screen controls: asked for on the command line, or there is a touch screen.
    bool touchControls = false;
    /// The scene that is being built is the first since the program started.
    bool launching = false;

    /// The frame runs to its end first, so what it stored is saved.
    void Quit() { quitRequested = true; }
};

inline ProcessState& Process() {
    return PerRun<ProcessState>();
}

}  // namespace driftline

/*
 * Keeps a stack of clean-up functions and empties it when a run ends.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace driftline {
namespace {

constinit std::vector<std::function<void()>> cleanUps;

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void EndRun() {
    while (!cleanUps.empty()) {
        // Taken off the list before it is called, so a clean-up may register another, which this
        // loop then runs too.
        const std::function<void()> cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

}  // namespace driftline

#pragma once

#include "engine/scene/component.h"

namespace driftline {

enum class Recurring { PhysicsStep, Frame, AfterFrame };

/// Calls the live components each step and frame, in the order in which they were enabled.
class Dispatcher {
public:
    void Join(Component& component);
    void Leave(Component& component);
    /// For good: the component does not override that callback.
    void Decline(Component& component, Recurring callback);

    void RunFirstFrames();
    /// Runs the pending first frames first. A component that joins meanwhile waits for the next call.
    void Run(Recurring callback);

private:
    /// Leaving makes a gap, so that a list can change while it is walked.
    struct Roster {
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    void Enlist(Component& component);
    void Strike(Component& component, std::size_t roster);
    void CloseGaps(std::size_t roster);

    std::vector<Ref<Component>> awaitingFirstFrame;
    std::array<Roster, 3> rosters;
};

}  // namespace driftline

#pragma once

#include "engine/scene/component.h"

namespace driftline {

struct DelayedCall {
    Identity owner;
    std::function<void()> call;
    Component::Operation operation = nullptr;  ///< What it is cancelled by, if it was scheduled by name.
    float interval = 0.0f;                     ///< 0 for a single call.
    double dueAt = 0.0;
};

class DelayedCalls {
public:
    void Add(DelayedCall call, float delay);
    /// A null operation stands for all of the owner's calls.
    void Cancel(Identity owner, Component::Operation operation);
    bool IsPending(Identity owner, Component::Operation operation) const;
    /// A repeating call runs at most once a frame.
    void RunDue();

private:
    std::vector<std::unique_ptr<DelayedCall>> calls;
};

}  // namespace driftline

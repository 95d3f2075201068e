#pragma once

#include <utility>

namespace driftline {

/// Runs the action as it goes out of scope, also when an exception passes through.
template <class Action>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Action action) : action(std::move(action)) {}

    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;
    ~AtScopeEnd() { action(); }

private:
    Action action;
};

}  // namespace driftline

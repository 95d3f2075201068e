#pragma once

#include "engine/scene/component.h"

namespace driftline {

class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool IsRunning() const;
    void Stop() { stopped = true; }
    void Resume();
    void ResumeIfDue(ResumePoint point);

private:
    Ref<Component> owner;
    std::uint32_t epoch;  ///< The owner stops all of its routines by moving on to the next epoch.
    Routine routine;
    bool stopped = false;
};

/// A routine that is stopped is only freed between resumptions, so one may stop itself.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue(ResumePoint point);

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace driftline

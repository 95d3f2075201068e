/*
 * Runs routines on behalf of their owner components. Start runs a routine to its first wait, and
 * ResumeDue continues those whose wait is over, then frees the ended ones. A routine ends by
 * finishing, by Stop, or when its owner dies or changes epoch.
 */
#include "engine/scene/routine_runner.h"

namespace driftline {

bool RoutineHandle::IsRunning() const {
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (routine) {
        routine->Stop();
    }
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), epoch(owner.routineEpoch), routine(std::move(routine)) {}

bool RunningRoutine::IsRunning() const {
    return !stopped && owner && owner->routineEpoch == epoch;
}

void RunningRoutine::Resume() {
    // Stays false if the routine throws, so a failed routine counts as stopped.
    bool waitsAgain = false;
    owner->Guarded([&] {
        routine.Resume();
        waitsAgain = !routine.IsDone();
    });
    // Keeps a Stop that the routine made on itself while it ran.
    stopped = stopped || !waitsAgain;
}

void RunningRoutine::ResumeIfDue(ResumePoint point) {
    bool due = false;
    if (IsRunning()) {
        owner->Guarded([&] { due = routine.CurrentWait().IsOverAt(point); });
    }
    if (due) {
        Resume();
    }
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return RoutineHandle(running);
}

void RoutineRunner::ResumeDue(ResumePoint point) {
    // Routines started during this loop are left for the next call.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        routines[i]->ResumeIfDue(point);
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace driftline

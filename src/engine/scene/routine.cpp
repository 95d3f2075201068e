/*
 * Drives coroutines from one wait to the next. Routines can await each other, so Resume and
 * CurrentWait go down the chain of awaited routines to the innermost, which holds the actual wait.
 */
#include "engine/scene/routine.h"

#include "engine/scene/time.h"

namespace driftline {

bool Wait::IsOverAt(ResumePoint now) const {
    if (now != point || Time::FrameCount() < earliestFrame) {
        return false;
    }
    const double time = unscaled ? Time::PreciseUnscaledNow() : Time::PreciseNow();
    // The condition comes last, so it is not asked before the frame and time are reached.
    return time + timeTolerance >= earliestTime && (!condition || condition());
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

const Wait& Routine::CurrentWait() const {
    const promise_type& state = handle.promise();
    return state.awaited != nullptr ? state.awaited->CurrentWait() : state.wait;
}

void Routine::Resume() {
    Routine*& awaited = handle.promise().awaited;
    if (awaited != nullptr) {
        awaited->Resume();
        if (!awaited->IsDone()) {
            return;
        }
        // The inner routine has ended, so its caller goes on within the same Resume.
        awaited = nullptr;
    }
    handle.resume();
}

bool Routine::await_ready() {
    // The inner routine starts at once; if it ends without waiting, the caller does not suspend.
    Resume();
    return IsDone();
}

NextFrame::NextFrame() {
    wait.earliestFrame = Time::FrameCount() + 1;
}

Seconds::Seconds(float seconds) {
    wait.earliestTime = Time::PreciseNow() + seconds;
}

UnscaledSeconds::UnscaledSeconds(float seconds) {
    wait.earliestTime = Time::PreciseUnscaledNow() + seconds;
    wait.unscaled = true;
}

}  // namespace driftline

/*
 * Keeps two separate times on a steady clock, one for measuring frames and one for pacing them.
 */
#include "engine/app/frame_clock.h"

#include <thread>
#include <utility>

namespace driftline {

double FrameClock::Tick() {
    const Clock::time_point previous = std::exchange(lastTick, Clock::now());
    return std::chrono::duration<double>(lastTick - previous).count();
}

void FrameClock::WaitForNextFrame(int framesPerSecond, double catchUpSeconds) {
    const auto duration = [](double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    // At 60 a second and no catch-up, a frame 50 ms late moves `due` to now, which drops the
    // backlog.
    due = std::max(due + duration(1.0 / framesPerSecond), Clock::now() - duration(catchUpSeconds));
    std::this_thread::sleep_until(due);
}

}  // namespace driftline

#pragma once

#include <chrono>

namespace driftline {

/// Measures frames on the wall clock, and holds them to a rate.
class FrameClock {
public:
    /// The seconds since the last call.
    double Tick();
    /// Sleeps until the next frame is due. Frames that are late are made up for, by `catchUpSeconds` at most.
    void WaitForNextFrame(int framesPerSecond, double catchUpSeconds = 0.0);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastTick = Clock::now();
    Clock::time_point due = lastTick;
};

}  // namespace driftline

#pragma once

#include <functional>

namespace driftline {

/// Runs one frame of the game, draws and shows it, and gives the seconds that took.
using TimedFrame = std::function<double()>;

/// On a first start, that is with no level stored, this plays the measured scene at each quality level from
/// the highest down and keeps the first that keeps to 60 frames a second, or else the lowest. It stores that
/// as the player's choice is stored, and leaves the scene for the caller to replace. Without a measured
/// scene, or when the player closes the window meanwhile, it stores nothing.
void FitQualityOnFirstStart(const TimedFrame& frame);

}  // namespace driftline

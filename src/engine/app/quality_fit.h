#pragma once

#include <functional>

namespace driftline {

/// One frame of the trial as the player saw it, or did not.
struct ShownFrame {
    double seconds = 0.0;  ///< From the end of the frame before.
    bool seen = true;      ///< False while the window was hidden or minimised.
};

/// Runs one frame of the game, draws and shows it, and says how long that took.
using TimedFrame = std::function<ShownFrame()>;

/// On a first start, that is with no level stored, this plays the measured scene at each quality level from
/// the highest down and keeps the first whose typical frame keeps to 60 frames a second, or to the display's
/// own rate where that is lower, or else the lowest. It stores that as the player's choice is stored, and
/// leaves the scene for the caller to replace. `displayRate` is in frames a second, 0 when the display does
/// not say.
///
/// It stores nothing, so that the next start tries again, without a measured scene, when the player closes
/// the window meanwhile, or when the window is hidden or minimised: then the frames say nothing of the
/// machine.
void FitQualityOnFirstStart(const TimedFrame& frame, int displayRate);

}  // namespace driftline

#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/vector.h"

namespace driftline {

struct ScreenSize {
    int width = 1280;
    int height = 720;

    constexpr Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    constexpr float Aspect() const { return ToVec2().x / ToVec2().y; }
    constexpr bool operator==(const ScreenSize&) const = default;
};

/// The window as the game sees it. The game writes what it wants, the application applies that at the end of
/// the frame and writes back what it got; with no window the values simply stay.
struct ScreenState {
    ScreenSize size;
    bool fullScreen = false;
    int targetFrameRate = -1;  ///< -1 for no limit.
    bool verticalSync = true;
    bool cursorLocked = false;
    bool cursorVisible = true;

    ScreenSize displaySize{1920, 1080};
    /// What the display offers, smallest first.
    std::vector<ScreenSize> resolutions{{854, 480}, {1280, 720}, {1920, 1080}};
};

inline ScreenState& Screen() {
    return PerRun<ScreenState>();
}

}  // namespace driftline

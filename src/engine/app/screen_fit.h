#pragma once

#include "engine/platform/screen.h"

namespace driftline {

/// A window is never made larger than its display.
constexpr ScreenSize FittedInto(ScreenSize wanted, ScreenSize display) {
    return {ClampInt(wanted.width, 1, display.width), ClampInt(wanted.height, 1, display.height)};
}

}  // namespace driftline

#pragma once

#include "engine/scene/component.h"

namespace driftline::boot {

/// Goes on to scene 1 as soon as its own scene starts.
class AnimatorCalistir : public Component {
    void OnFirstFrame() override;
};

/// Switches to full screen at the display's own resolution.
class Resolution : public Component {
    void OnFirstFrame() override;
};

}  // namespace driftline::boot

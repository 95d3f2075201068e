/*
 * One-time steps for a scene that is starting, each taken in its component's first frame and not
 * repeated.
 */
#include "world/boot/start_up.h"

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

namespace driftline::boot {

void AnimatorCalistir::OnFirstFrame() {
    constexpr int firstLevel = 1;
    Scenes::Load(firstLevel);
}

void Resolution::OnFirstFrame() {
    Screen().size = Screen().displaySize;
    Screen().fullScreen = true;
}

}  // namespace driftline::boot

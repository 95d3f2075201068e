#pragma once

#include "content/kit/widgets.h"

namespace driftline {

class FixedTouchField;
class JoyStick;

struct WalkingControls {
    SceneObject& root;  ///< A canvas of its own, below those of order 0.
    JoyStick& stick;
    FixedTouchField& lookArea;
};

/// The stick, on a screen that is dragged to look around.
WalkingControls AddWalkingControls();

/// What is hidden while the player walks.
struct DrivingView {
    SceneObject& hud;
    SceneObject& camera;
    SceneObject& cinematicCamera;
};

/// For a level with a race manager, and after that: getting out, walking, getting in and the button that
/// brings the vehicle back to `start`, which is on the ground.
void AddGettingOut(const DrivingView& driving, const Pose& start);

}  // namespace driftline

#pragma once

#include "engine/scene/component.h"

namespace driftline {
class Button;
class FixedTouchField;
class JoyStick;
}  // namespace driftline

namespace driftline::TamselCity {

class tryPlayer;

/// Turns the stick, the keys and the touch field into the run and look directions of its object's tryPlayer.
class Controller : public Component {
public:
    Ref<JoyStick> Joystick;
    Ref<Button> JumpButton;  ///< Not used yet, like the two camera settings.
    Ref<FixedTouchField> TouchField;
    Ref<tryPlayer> Player;
    float InputRotationX = 0.0f;  ///< Yaw.
    float InputRotationY = 0.0f;  ///< Pitch.
    Vec3 CameraPivot;
    float CameraDistance = 0.0f;

    /// Degrees a second for each pixel dragged in a frame. A camera that is to keep in step turns as fast.
    static constexpr float lookRate = 10.0f;
    static constexpr float steepestLook = 88.0f;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace driftline::TamselCity

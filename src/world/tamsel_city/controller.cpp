/*
 * Drags on the touch field add up to a yaw and a pitch. The yaw gives the forward and side
 * directions for running, while the pitch tilts the look direction alone, so looking up or down
 * does not slow the run.
 */
#include "world/tamsel_city/controller.h"

#include "engine/input/named_axes.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "world/on_foot/touch_controls.h"
#include "world/tamsel_city/try_player.h"

namespace driftline::TamselCity {

void Controller::OnFirstFrame() {
    Joystick = FindComponent<JoyStick>();
    const SceneObject* jump = FindObject("btnJump");
    JumpButton = jump != nullptr ? jump->Get<Button>() : nullptr;
    TouchField = FindComponent<FixedTouchField>();
    Player = Get<tryPlayer>();
}

void Controller::OnPhysicsStep() {
    const Vec2 turn = TouchField->TouchDist * lookRate * Time::Delta();
    // The yaw stays within one turn and keeps its sign: 370 becomes 10, and -370 becomes -10.
    InputRotationX = std::fmod(InputRotationX + turn.x, 360.0f);
    InputRotationY = Clamp(InputRotationY - turn.y, -steepestLook, steepestLook);

    const Vec3 forward = Quat::Yaw(InputRotationX) * Vec3::forward;
    const Vec3 side = Quat::Yaw(InputRotationX + 90.0f) * Vec3::forward;
    const Vec3 stick = Joystick->InputDirection;
    const Vec3 run =
        forward * (Axes().Raw("Vertical") + stick.y) + side * (Axes().Raw("Horizontal") + stick.x);
    const Vec3 look = Quat::AngleAxis(InputRotationY, side) * forward;
    // The whole input is replaced, so Jump is carried over from the old one to survive.
    Player->Input = {look.x, look.z, run.x, run.z, Player->Input.Jump};
}

}  // namespace driftline::TamselCity

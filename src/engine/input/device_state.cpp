/*
 * Computes the sticks and triggers of a gamepad from its raw axes, leaving out the dead zones and
 * stretching the travel that remains. Nothing is stored: each call starts from rawAxes.
 */
#include "engine/input/device_state.h"

namespace driftline {
namespace {

/// A worn trigger does not come all the way back.
constexpr float triggerDeadZone = 0.05f;

float Raw(const GamepadState& gamepad, GamepadAxis axis) {
    return gamepad.rawAxes[static_cast<std::size_t>(axis)];
}

float Trigger(const GamepadState& gamepad, GamepadAxis axis) {
    // A raw 0.525 gives (0.525 - 0.05) / 0.95 = 0.5.
    return InverseLerp(triggerDeadZone, 1.0f, Raw(gamepad, axis));
}

}  // namespace

Vec2 WithoutDeadZone(Vec2 stick, float inner, float outer) {
    // Works on the length and keeps the direction, so a diagonal is not bent toward an axis. With
    // the defaults (0.525, 0) becomes (0.5, 0), as 0.4 / 0.8 = 0.5.
    return stick.Normalized() * InverseLerp(inner, outer, stick.Length());
}

Vec2 GamepadState::LeftStick() const {
    return WithoutDeadZone({Raw(*this, GamepadAxis::LeftX), Raw(*this, GamepadAxis::LeftY)});
}

Vec2 GamepadState::RightStick() const {
    return WithoutDeadZone({Raw(*this, GamepadAxis::RightX), Raw(*this, GamepadAxis::RightY)});
}

float GamepadState::LeftTrigger() const {
    return Trigger(*this, GamepadAxis::LeftTrigger);
}

float GamepadState::RightTrigger() const {
    return Trigger(*this, GamepadAxis::RightTrigger);
}

bool GamepadState::IsPressed() const {
    const float furthest =
        std::max({LeftStick().Length(), RightStick().Length(), LeftTrigger(), RightTrigger()});
    // The threshold applies after the dead zone, so a stick counts from a raw length of 0.525.
    return AnyHeld() || furthest >= pressThreshold;
}

}  // namespace driftline

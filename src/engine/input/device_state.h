#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "engine/core/vector.h"
#include "engine/input/buttons.h"

namespace driftline {

/// From here on an analogue control counts as pressed.
inline constexpr float pressThreshold = 0.5f;

/// The buttons of one device. "Pressed" and "released" hold for the one frame in which it happened.
template <class Button, int count>
class ButtonStates {
public:
    bool IsHeld(Button button) const { return held[Index(button)]; }
    bool WasPressed(Button button) const { return IsHeld(button) && Changed(button); }
    bool WasReleased(Button button) const { return !IsHeld(button) && Changed(button); }
    bool Changed(Button button) const { return held[Index(button)] != before[Index(button)]; }
    bool AnyHeld() const { return held.any(); }
    bool AnyWasPressed() const { return (held & ~before).any(); }
    bool AnyChanged() const { return held != before; }

    void BeginFrame() { before = held; }
    void Set(Button button, bool down) { held[Index(button)] = down; }
    void ReleaseAll() { held.reset(); }

private:
    static std::size_t Index(Button button) { return static_cast<std::size_t>(button); }

    std::bitset<count> held;
    std::bitset<count> before;
};

using KeyboardState = ButtonStates<Key, keyCount>;

struct MouseState : ButtonStates<MouseButton, mouseButtonCount> {
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Pixels in this frame.
    Vec2 scroll;    ///< Notches in this frame; y is positive away from the player.
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;  ///< The lowest number that was free when the finger came down.
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

struct GamepadState : ButtonStates<GamepadButton, gamepadButtonCount> {
    int device = 0;
    std::array<float, gamepadAxisCount> rawAxes{};

    /// These four leave out the dead zone.
    Vec2 LeftStick() const;
    Vec2 RightStick() const;
    float LeftTrigger() const;
    float RightTrigger() const;
    /// A button is down, or a stick or trigger is past the press threshold.
    bool IsPressed() const;
};

inline constexpr int joystickButtonCount = 64;
inline constexpr int joystickAxisCount = 8;

struct JoystickState : ButtonStates<int, joystickButtonCount> {
    int device = 0;
    std::string name;
    /// Empty until the axis reports: a pedal rests at one end, so 0 would read as half pressed.
    std::array<std::optional<float>, joystickAxisCount> axes;
    Vec2 hat;
};

/// One step of typing: either some text, or a key such as Backspace, auto-repeat included.
struct Keystroke {
    std::string text;
    std::optional<Key> key;
};

/// Zero within `inner` of the centre, full length from `outer` on.
Vec2 WithoutDeadZone(Vec2 stick, float inner = 0.125f, float outer = 0.925f);

}  // namespace driftline

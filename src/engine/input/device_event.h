#pragma once

#include <string>
#include <variant>

#include "engine/core/vector.h"
#include "engine/input/buttons.h"

namespace driftline {

// What devices report. The window, the autoplay driver and tests all hand these to Input().Feed.
// Positions are pixels from the bottom left. A gamepad or accelerometer is present from its first event.

/// Down again while the key is down is the keyboard's auto-repeat, which only text entry sees.
struct KeyEvent {
    Key key;
    bool down = true;
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

/// With the cursor locked the delta goes on while the position stays.
struct MouseMoveEvent {
    Vec2 position;
    Vec2 delta;
};

struct MouseButtonEvent {
    MouseButton button;
    bool down = true;
};

struct ScrollEvent {
    Vec2 notches;  ///< y is positive away from the player.
};

/// Down again while the finger is down moves it.
struct FingerEvent {
    long finger = 0;  ///< Any number that tells the fingers on the screen apart.
    Vec2 position;
    bool down = true;
};

struct TiltEvent {
    Vec3 acceleration;  ///< Gravity in g; x is positive when the right edge of the screen dips.
};

struct GamepadButtonEvent {
    GamepadButton button;
    bool down = true;
    int device = 0;
};

struct GamepadAxisEvent {
    GamepadAxis axis;
    float value = 0.0f;
    int device = 0;
};

struct GamepadPlugEvent {
    bool connected = true;
    int device = 0;
};

/// A joystick or a steering wheel. Its other events are ignored until it is plugged in.
struct JoystickPlugEvent {
    std::string name;
    bool connected = true;
    int device = 0;
};

struct JoystickButtonEvent {
    int button = 0;
    bool down = true;
    int device = 0;
};

struct JoystickAxisEvent {
    int axis = 0;
    float value = 0.0f;  ///< -1 to 1 as the device reports it: axis 1 is positive toward the player.
    int device = 0;
};

struct JoystickHatEvent {
    Vec2 direction;  ///< Each of x and y is -1, 0 or 1, with y upward.
    int device = 0;
};

/// The window will hear no more of what is held, so keys, mouse buttons and fingers are let go.
struct FocusLostEvent {};

using DeviceEvent =
    std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, ScrollEvent, FingerEvent, TiltEvent,
                 GamepadButtonEvent, GamepadAxisEvent, GamepadPlugEvent, JoystickPlugEvent,
                 JoystickButtonEvent, JoystickAxisEvent, JoystickHatEvent, FocusLostEvent>;

}  // namespace driftline

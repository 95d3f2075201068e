#pragma once

#include <optional>
#include <string_view>

namespace driftline {

/// A place on the keyboard, named after what a US layout prints there.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, NumpadEnter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash, Backquote,
};

enum class GamepadButton {
    South, East, West, North, LeftShoulder, RightShoulder, LeftStick, RightStick, Select, Start,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};
// clang-format on

enum class MouseButton { Left, Right, Middle };

/// Sticks run from -1 to 1 with y upward, triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

inline constexpr int keyCount = static_cast<int>(Key::Backquote) + 1;
inline constexpr int gamepadButtonCount = static_cast<int>(GamepadButton::DpadRight) + 1;
inline constexpr int mouseButtonCount = static_cast<int>(MouseButton::Middle) + 1;
inline constexpr int gamepadAxisCount = static_cast<int>(GamepadAxis::RightTrigger) + 1;

/// Names as in binding paths: "w", "1", "space", "leftShift"; "buttonSouth", "start", "dpad/up".
std::optional<Key> KeyNamed(std::string_view name);
std::string_view NameOf(Key key);
std::optional<GamepadButton> GamepadButtonNamed(std::string_view name);

}  // namespace driftline

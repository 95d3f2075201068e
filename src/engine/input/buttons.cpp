/*
 * Translates between button enums and the names that binding paths use. An enum value is the index
 * of its name in the table, so a name goes in at the same place as its enumerator. The assertions
 * compare only the lengths and do not notice two names in the wrong order.
 */
#include "engine/input/buttons.h"

#include <algorithm>
#include <iterator>

namespace driftline {
namespace {

// clang-format off
constexpr std::string_view keyNames[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "space", "enter", "numpadEnter", "escape", "tab", "backspace", "delete", "insert", "home", "end",
    "pageUp", "pageDown", "leftArrow", "rightArrow", "upArrow", "downArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "minus", "equals", "comma", "period", "slash", "backquote",
};

// The stick buttons end in "Press" so that "leftStick" and "rightStick" stay free for the sticks,
// as GamepadControl looks for a button first.
constexpr std::string_view gamepadButtonNames[] = {
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder",
    "leftStickPress", "rightStickPress", "select", "start", "dpad/up", "dpad/down", "dpad/left", "dpad/right",
};
// clang-format on

static_assert(std::size(keyNames) == keyCount);
static_assert(std::size(gamepadButtonNames) == gamepadButtonCount);

// The match is exact, upper and lower case included. "dpad/up" is found at index 10, which is
// GamepadButton::DpadUp.
template <class Button, class Names>
std::optional<Button> Named(const Names& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) {
        return std::nullopt;
    }
    return static_cast<Button>(found - std::begin(names));
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    return Named<Key>(keyNames, name);
}

std::string_view NameOf(Key key) {
    // There is no range check: the key must be one of the enumerators.
    return keyNames[static_cast<int>(key)];
}

std::optional<GamepadButton> GamepadButtonNamed(std::string_view name) {
    return Named<GamepadButton>(gamepadButtonNames, name);
}

}  // namespace driftline

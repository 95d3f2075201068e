/*
 * Turns a binding path such as "<Gamepad>/leftStick/x" into a function that reads the control from
 * Input(). ResolveControl splits the path, and DeviceControl hands the name to the function for
 * that device, where a null Reader means that the device has no such control. DirectionOfControl
 * then tries the name as one direction of a larger control, and if that gives null too, the path
 * is an error. Readers look their device up again on each call, so they outlast unplugging and
 * give nothing while it is absent.
 */
#include "engine/input/control.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/data_node.h"
#include "engine/input/input.h"

namespace driftline {
namespace {

using Reading = std::optional<Vec2>;
using Reader = Control::Reader;

// One notch away from the player reads as (0, 120), so scale factors for "<Mouse>/scroll" have to
// allow for it.
constexpr float scrollUnitsPerNotch = 120.0f;
constexpr std::string_view namedJoystickPrefix = "<HID::";

Vec2 Scalar(float value) {
    return {value, 0.0f};
}

Vec2 Pressed(bool held) {
    return Scalar(held ? 1.0f : 0.0f);
}

/// 7 for "button7" with the prefix "button".
std::optional<int> NumberAfter(std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data() + prefix.size(), last, number);
    // The number must reach to the end of the name, so "button" and "button7x" give nothing. A
    // minus sign is accepted, which leaves the range to the caller.
    return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

Reader KeyboardControl(std::string_view name) {
    // A single key is passed as both sides. A key that is up reads as 0 and not as absent.
    const auto either = [](Key left, Key right) -> Reader {
        return [=] { return Pressed(Input().Keyboard().IsHeld(left) || Input().Keyboard().IsHeld(right)); };
    };
    if (name == "shift") {
        return either(Key::LeftShift, Key::RightShift);
    }
    if (name == "ctrl") {
        return either(Key::LeftCtrl, Key::RightCtrl);
    }
    const std::optional<Key> key = KeyNamed(name);
    return key ? either(*key, *key) : nullptr;
}

Reader MouseControl(std::string_view name) {
    using Part = Vec2 (*)(const MouseState&);
    static constexpr std::pair<std::string_view, Part> parts[] = {
        {"position", [](const MouseState& mouse) { return mouse.position; }},
        {"delta", [](const MouseState& mouse) { return mouse.delta; }},
        {"scroll", [](const MouseState& mouse) { return mouse.scroll * scrollUnitsPerNotch; }},
        {"leftButton", [](const MouseState& mouse) { return Pressed(mouse.IsHeld(MouseButton::Left)); }},
        {"rightButton", [](const MouseState& mouse) { return Pressed(mouse.IsHeld(MouseButton::Right)); }},
        {"middleButton", [](const MouseState& mouse) { return Pressed(mouse.IsHeld(MouseButton::Middle)); }},
    };
    for (const auto& [partName, part] : parts) {
        if (name == partName) {
            return [part = part] {
                // Presence is asked on each read, as the mouse may come or go after the path was
                // resolved.
                return Input().mousePresent ? Reading(part(Input().Mouse())) : std::nullopt;
            };
        }
    }
    return nullptr;
}

Reader TouchControl(std::string_view name) {
    const std::size_t slash = name.find('/');
    const std::optional<int> id = NumberAfter("touch", name.substr(0, slash));
    // Without a slash, npos + 1 wraps to 0 and the part is the whole name, which the check below
    // turns down. "touch0/position/x" is turned down here as well, and DirectionOfControl then
    // strips the "/x" and asks again.
    const std::string_view part = name.substr(slash + 1);
    if (!id || (part != "press" && part != "position")) {
        return nullptr;
    }
    return [id = *id, wantsPress = part == "press"]() -> Reading {
        const auto touch = std::ranges::find(Input().Touches(), id, &Touch::id);
        // A lifted finger stays in the list for a frame, but its control already counts as absent.
        // "press" therefore reads as 1 or as nothing, never as 0.
        if (touch == Input().Touches().end() || !touch->IsDown()) {
            return std::nullopt;
        }
        return wantsPress ? Pressed(true) : touch->position;
    };
}

template <class Part>
Reader FromGamepad(Part part) {
    return [part]() -> Reading {
        const GamepadState* gamepad = Input().Gamepad();
        return gamepad != nullptr ? Reading(part(*gamepad)) : std::nullopt;
    };
}

Reader GamepadControl(std::string_view name) {
    // "dpad/up" is found here as a button, so it never gets to DirectionOfControl, which would
    // look for a control called "dpad".
    if (const std::optional<GamepadButton> button = GamepadButtonNamed(name)) {
        return FromGamepad([button](const GamepadState& pad) { return Pressed(pad.IsHeld(*button)); });
    }
    if (name == "leftStick" || name == "rightStick") {
        return FromGamepad(
            std::mem_fn(name == "leftStick" ? &GamepadState::LeftStick : &GamepadState::RightStick));
    }
    if (name == "leftTrigger" || name == "rightTrigger") {
        return FromGamepad([left = name == "leftTrigger"](const GamepadState& pad) {
            return Scalar(left ? pad.LeftTrigger() : pad.RightTrigger());
        });
    }
    return nullptr;
}

using JoystickPart = std::function<Reading(const JoystickState&)>;

JoystickPart JoystickPartNamed(std::string_view name) {
    // Buttons count from 1, and the first is called the trigger.
    const int button = name == "trigger" ? 1 : NumberAfter("button", name).value_or(0);
    // A name without a valid number became 0 and falls through to the names below. "button64" is
    // the last one and reads bit 63.
    if (button >= 1 && button <= joystickButtonCount) {
        return [button](const JoystickState& stick) { return Pressed(stick.IsHeld(button - 1)); };
    }
    if (name == "z" || name == "rz") {
        return [axis = name == "z" ? 2 : 3](const JoystickState& stick) {
            // An axis that has not reported yet reads as absent, not as 0.
            return stick.axes[axis] ? Reading(Scalar(*stick.axes[axis])) : std::nullopt;
        };
    }
    if (name == "stick") {
        return [](const JoystickState& stick) {
            // The device reports axis 1 as positive toward the player, so it is negated to make y
            // point upward. Here an axis that has not reported counts as centred.
            return Vec2{stick.axes[0].value_or(0), -stick.axes[1].value_or(0)};
        };
    }
    return name == "hat" ? JoystickPart([](const JoystickState& stick) { return stick.hat; }) : nullptr;
}

/// Drivers differ in how much of a product's name they report.
bool IsSameProduct(std::string_view wanted, std::string_view reported) {
    // "Wheel Pro" matches both "Wheel" and "Wheel Pro USB". An empty reported name is left out
    // because it would be a prefix of everything; an empty wanted name matches every joystick,
    // which "<Joystick>" relies on.
    return reported.starts_with(wanted) || (!reported.empty() && wanted.starts_with(reported));
}

Reader JoystickControl(std::string_view product, std::string_view name) {
    JoystickPart part = JoystickPartNamed(name);
    if (!part) {
        return nullptr;
    }
    // The product is copied into a string because the view points into the caller's path, which
    // need not live as long as the reader.
    return [product = std::string(product), part = std::move(part)]() -> Reading {
        for (const JoystickState& joystick : Input().Joysticks()) {
            if (IsSameProduct(product, joystick.name)) {
                // The first joystick that matches decides, even when its part gives nothing.
                return part(joystick);
            }
        }
        return std::nullopt;
    };
}

Reader DeviceControl(std::string_view device, std::string_view name) {
    if (device == "<Keyboard>") {
        return KeyboardControl(name);
    }
    if (device == "<Mouse>") {
        return MouseControl(name);
    }
    if (device == "<Touchscreen>") {
        return TouchControl(name);
    }
    if (device == "<Gamepad>") {
        return GamepadControl(name);
    }
    if (device == "<Joystick>") {
        return JoystickControl("", name);
    }
    if (device.starts_with(namedJoystickPrefix)) {
        device.remove_prefix(namedJoystickPrefix.size());
        // ResolveControl cuts the device right after the ">", so the last character is that
        // bracket: "<HID::Wheel>" becomes "Wheel".
        return JoystickControl(device.substr(0, device.size() - 1), name);
    }
    // A reader that gives nothing, rather than null: null would make ResolveControl throw for a
    // device that is merely unknown.
    return [] { return std::nullopt; };
}

/// One axis of a control with two, as in "leftStick/x", or one half of that axis, as in "leftStick/up".
Reader DirectionOfControl(std::string_view device, std::string_view name) {
    // The value is the dot product with along, but at least lowest. A stick at (-0.6, 0) gives
    // -0.6 for "/x", 0 for "/right" and 0.6 for "/left".
    struct Direction {
        std::string_view suffix;
        Vec2 along;
        float lowest;
    };
    static constexpr Direction directions[] = {
        {"/x", {1, 0}, -infinity}, {"/y", {0, 1}, -infinity}, {"/right", {1, 0}, 0},
        {"/left", {-1, 0}, 0},     {"/up", {0, 1}, 0},        {"/down", {0, -1}, 0},
    };
    for (const Direction& direction : directions) {
        if (!name.ends_with(direction.suffix)) {
            continue;
        }
        if (Reader whole = DeviceControl(device, name.substr(0, name.size() - direction.suffix.size()))) {
            // Capturing the direction by reference works because the table is static and outlives
            // the reader.
            return [whole, &direction]() -> Reading {
                const Reading value = whole();
                return value ? Scalar(std::max(Dot(*value, direction.along), direction.lowest)) : value;
            };
        }
    }
    return nullptr;
}

}  // namespace

Control ResolveControl(std::string_view path) {
    if (path.empty()) {
        return {.read = [] { return std::nullopt; }};
    }
    const std::size_t deviceEnd = path.find('>');
    // The search starts at the ">", so a slash within a joystick's name does not end the device.
    // Without a ">" it starts at npos and finds nothing, and the path is refused.
    const std::size_t slash = path.find('/', deviceEnd);
    if (!path.starts_with('<') || slash == std::string_view::npos) {
        throw DataError(fmt::format("\"{}\" is not a path of the form <Device>/control", path));
    }
    const std::string_view device = path.substr(0, deviceEnd + 1);
    const std::string_view name = path.substr(slash + 1);
    Reader read = DeviceControl(device, name);
    // Only a name that the device does not know as a whole is taken apart.
    if (!read) {
        read = DirectionOfControl(device, name);
    }
    if (!read) {
        throw DataError(fmt::format("there is no control \"{}\"", path));
    }
    // Comparing the beginning covers the directions as well, such as "delta/x" and "scroll/y".
    const bool isRelative = device == "<Mouse>" && (name.starts_with("delta") || name.starts_with("scroll"));
    return {std::string(device), std::move(read), isRelative};
}

}  // namespace driftline

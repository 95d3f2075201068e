#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/vector.h"

namespace driftline {

/// What a binding path names. A control with one dimension has its value in x.
struct Control {
    /// Gives nothing while the device is absent.
    using Reader = std::function<std::optional<Vec2>()>;

    std::string device;  ///< Such as "<Keyboard>".
    Reader read;
    bool isRelative = false;  ///< It reports movement, so the same value twice is two changes.
};

/// Knows <Keyboard>, <Mouse>, <Touchscreen>, <Gamepad>, <Joystick> and <HID::name of a joystick>. Any other
/// device, and the empty path, is always absent. Throws DataError for a control that its device does not
/// have.
Control ResolveControl(std::string_view path);

}  // namespace driftline

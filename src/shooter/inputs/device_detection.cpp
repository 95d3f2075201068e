/*
 * Each frame a pressed gamepad selects the controller, otherwise a key press selects the keyboard,
 * and with neither the last mode stays.
 */
#include "shooter/inputs/device_detection.h"

#include "engine/input/input.h"

namespace driftline::fennic {

void DeviceDetection::OnCreate() {
    if (!Instance) {
        Instance = this;
    }
}

void DeviceDetection::OnFrame() {
    const GamepadState* pad = Input().Gamepad();
    if (pad != nullptr && pad->IsPressed()) {
        mode = InputMode::Controller;
    } else if (Input().Keyboard().AnyWasPressed()) {
        mode = InputMode::Keyboard;
    }
}

}  // namespace driftline::fennic

#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"
#include "engine/input/device_event.h"
#include "engine/input/device_state.h"

namespace driftline {

/// Every device as it stands in this frame: `Input().Keyboard().WasPressed(Key::Q)`.
class InputDevices {
public:
    bool mousePresent = true;
    /// Acceleration reads zero until the game switches this on.
    bool accelerometerEnabled = false;

    InputDevices();

    /// Takes effect at the start of the next frame. A press and its release never fall into the same frame,
    /// so the shortest tap is seen as held once.
    void Feed(DeviceEvent event) { queue.push_back(std::move(event)); }
    bool HasPendingEvents() const { return !queue.empty(); }

    const KeyboardState& Keyboard() const { return keyboard; }
    const MouseState& Mouse() const { return mouse; }
    /// In the order in which they came down. A lifted finger stays for one frame, as Ended.
    const std::vector<Touch>& Touches() const { return touches; }
    /// The one that was used last, or null. The pointer holds for this frame.
    const GamepadState* Gamepad() const { return gamepads.empty() ? nullptr : &gamepads.back(); }
    const std::vector<JoystickState>& Joysticks() const { return joysticks; }
    bool HasAccelerometer() const { return acceleration.has_value(); }
    Vec3 Acceleration() const { return accelerometerEnabled ? acceleration.value_or(Vec3{}) : Vec3{}; }

    /// While a text field has the keyboard, keys reach Typed and not the game. A key that went down meanwhile
    /// stays hidden until it comes up. Enter alone reaches both, so that "Submit" can send what was typed.
    /// It ends by itself when the owner is destroyed.
    void BeginTextEntry(const Tracked& owner) { typist = &owner; }
    /// Does nothing when another owner has the keyboard by now.
    void EndTextEntry(const Tracked& owner);
    bool IsTextEntryActive() const { return typist.Get() != nullptr; }
    /// This frame's typing in order; empty while no text entry is active.
    const std::vector<Keystroke>& Typed() const { return typed; }

private:
    void BeginFrame();
    void AgeTouches();
    void HideHeldKeys();
    void ApplyQueue();
    GamepadState& UseGamepad(int device);
    JoystickState* FindJoystick(int device);
    int FreeTouchId() const;

    // Each gives false when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const TiltEvent& event);
    bool Apply(const GamepadButtonEvent& event);
    bool Apply(const GamepadAxisEvent& event);
    bool Apply(const GamepadPlugEvent& event);
    bool Apply(const JoystickPlugEvent& event);
    bool Apply(const JoystickButtonEvent& event);
    bool Apply(const JoystickAxisEvent& event);
    bool Apply(const JoystickHatEvent& event);
    bool Apply(const FocusLostEvent& event);

    std::vector<DeviceEvent> queue;
    KeyboardState keyboard;
    std::bitset<keyCount> hiddenKeys;
    MouseState mouse;
    std::vector<Touch> touches;
    std::vector<long> fingers;  ///< The device's own number for each of the touches.
    std::vector<GamepadState> gamepads;
    std::vector<JoystickState> joysticks;
    std::optional<Vec3> acceleration;
    Ref<const Tracked> typist;
    std::vector<Keystroke> typed;
};

inline InputDevices& Input() {
    return PerRun<InputDevices>();
}

}  // namespace driftline

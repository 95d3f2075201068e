/*
 * Builds the state of all devices for each frame out of queued events. The hook first runs
 * BeginFrame, which turns the current state into the previous one, and then ApplyQueue, which
 * passes each event to its Apply overload. An overload returns false when the event would cover up
 * a change of this same frame; the event then waits in the queue, and later ones of its lane wait
 * behind it. A press and release that arrive together are thus seen in two frames. While text
 * entry is active, keystrokes go to typed, and hiddenKeys keeps their keys from counting as held.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/scene/world.h"

namespace driftline {
namespace {

/// Events of one lane keep their order; one that waits for the next frame holds up no other lane.
struct Lane {
    enum Kind { Other, Keyboard, Mouse, Finger, Pad } kind = Other;
    // A key, a finger or a device number. Each key is a lane of its own, while mouse moves and
    // mouse buttons share one, so that a click keeps its place among the moves.
    long id = 0;

    bool operator==(const Lane&) const = default;
};

struct LaneOf {
    Lane operator()(const KeyEvent& event) const { return {Lane::Keyboard, static_cast<long>(event.key)}; }
    Lane operator()(const MouseMoveEvent&) const { return {Lane::Mouse}; }
    Lane operator()(const MouseButtonEvent&) const { return {Lane::Mouse}; }
    Lane operator()(const FingerEvent& event) const { return {Lane::Finger, event.finger}; }

    template <class Other>
    Lane operator()(const Other& event) const {
        // Gamepad and joystick events are told apart from the rest by having a device. Text,
        // scrolling, tilt and loss of focus stay in the lane Other.
        if constexpr (requires { event.device; }) {
            return {Lane::Pad, event.device};
        }
        return {};
    }
};

template <class States, class Button>
bool SetOncePerFrame(States& states, Button button, bool down) {
    // A button that already changed in this frame must not change back, or the press would never
    // be seen. Repeating the present state is accepted.
    if (states.IsHeld(button) != down && states.Changed(button)) {
        return false;
    }
    states.Set(button, down);
    return true;
}

// These keys are exempt from hiding, so they still read as held and pressed during text entry.
bool SubmitsText(Key key) {
    return key == Key::Enter || key == Key::NumpadEnter;
}

}  // namespace

InputDevices::InputDevices() {
    // The hook holds this pointer, so the object must stay in place for as long as the hook can
    // run.
    World::Current().AddHook(Stage::Devices, [this] {
        BeginFrame();
        ApplyQueue();
    });
}

void InputDevices::EndTextEntry(const Tracked& owner) {
    // Only the present typist can end the entry; a late call from an earlier owner leaves the new
    // one alone.
    if (typist == &owner) {
        typist = nullptr;
    }
}

void InputDevices::BeginFrame() {
    keyboard.BeginFrame();
    typed.clear();
    mouse.BeginFrame();
    mouse.delta = mouse.scroll = Vec2::zero;
    AgeTouches();
    std::ranges::for_each(gamepads, &GamepadState::BeginFrame);
    std::ranges::for_each(joysticks, &JoystickState::BeginFrame);
    if (IsTextEntryActive()) {
        // Comes after keyboard.BeginFrame, so that a key hidden now shows as released in this
        // frame.
        HideHeldKeys();
    }
}

void InputDevices::AgeTouches() {
    // Runs backwards because erasing shifts the later elements. The two lists share their indices,
    // so both lose the same one. An ended touch is removed here, after one frame in which it could
    // be seen.
    for (int i = Count(touches) - 1; i >= 0; --i) {
        if (touches[i].IsDown()) {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].delta = Vec2::zero;
        } else {
            touches.erase(touches.begin() + i);
            fingers.erase(fingers.begin() + i);
        }
    }
}

void InputDevices::HideHeldKeys() {
    for (int index = 0; index < keyCount; ++index) {
        const auto key = static_cast<Key>(index);
        if (keyboard.IsHeld(key) && !SubmitsText(key)) {
            keyboard.Set(key, false);
            // Remembers that the key is still physically down: its auto-repeat must not look like
            // a new press once text entry is over.
            hiddenKeys.set(index);
        }
    }
}

void InputDevices::ApplyQueue() {
    std::vector<Lane> waiting;
    // The queue is emptied first, so events that are put back wait for the next frame instead of
    // being visited again in this loop.
    for (DeviceEvent& event : std::exchange(queue, {})) {
        const Lane lane = std::visit(LaneOf{}, event);
        // Loss of focus lets go of everything, so it waits behind every delayed event. Otherwise a
        // delayed press would come after it and leave the key held.
        const bool isBehind = std::holds_alternative<FocusLostEvent>(event)
                                  ? !waiting.empty()
                                  : lane.kind != Lane::Other && std::ranges::count(waiting, lane) > 0;
        if (isBehind || !std::visit([this](const auto& specific) { return Apply(specific); }, event)) {
            waiting.push_back(lane);
            queue.push_back(std::move(event));
        }
    }
}

bool InputDevices::Apply(const KeyEvent& event) {
    const auto index = static_cast<std::size_t>(event.key);
    if (!event.down) {
        // A release ends the hiding, whether or not text entry is still active.
        hiddenKeys.reset(index);
    } else if (IsTextEntryActive() && !SubmitsText(event.key)) {
        hiddenKeys.set(index);
    }
    if (!hiddenKeys[index] && !SetOncePerFrame(keyboard, event.key, event.down)) {
        return false;
    }
    // Comes after the early return, so a delayed key press is not typed twice.
    if (event.down && IsTextEntryActive()) {
        typed.push_back({.key = event.key});
    }
    return true;
}

bool InputDevices::Apply(const TextEvent& event) {
    if (IsTextEntryActive()) {
        typed.push_back({.text = event.text});
    }
    return true;
}

bool InputDevices::Apply(const MouseMoveEvent& event) {
    // A click is seen where it happened, and not where the mouse went afterwards.
    if (mouse.AnyChanged() && event.position != mouse.position) {
        return false;
    }
    mouse.position = event.position;
    // Added up, as several moves can arrive in one frame. With the cursor locked the position is
    // unchanged, so such moves are not held back by a click.
    mouse.delta += event.delta;
    return true;
}

bool InputDevices::Apply(const MouseButtonEvent& event) {
    return SetOncePerFrame(mouse, event.button, event.down);
}

bool InputDevices::Apply(const ScrollEvent& event) {
    mouse.scroll += event.notches;
    return true;
}

bool InputDevices::Apply(const FingerEvent& event) {
    const auto known = std::ranges::find(fingers, event.finger);
    // An unknown finger starts a touch when it comes down; its release alone is ignored.
    if (known == fingers.end()) {
        if (event.down) {
            touches.push_back({.id = FreeTouchId(), .position = event.position});
            fingers.push_back(event.finger);
        }
        return true;
    }
    Touch& touch = touches[known - fingers.begin()];
    // A new touch keeps the phase Began for its whole frame. After an ended or cancelled one the
    // event waits until AgeTouches has removed it, and can then start a new touch.
    if (touch.phase == TouchPhase::Began || !touch.IsDown()) {
        return false;
    }
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    touch.phase = event.down ? TouchPhase::Moved : TouchPhase::Ended;
    return true;
}

int InputDevices::FreeTouchId() const {
    int id = 0;
    // With 0 and 2 taken, the result is 1. A touch that ended in this frame still occupies its
    // number.
    while (std::ranges::count(touches, id, &Touch::id) > 0) {
        ++id;
    }
    return id;
}

bool InputDevices::Apply(const TiltEvent& event) {
    acceleration = event.acceleration;
    return true;
}

// Adds the gamepad if it is new and moves it to the back, which keeps the list ordered by last
// use. The reference holds only until the list changes.
GamepadState& InputDevices::UseGamepad(int device) {
    const auto found = std::ranges::find(gamepads, device, &GamepadState::device);
    if (found == gamepads.end()) {
        gamepads.emplace_back().device = device;
    } else {
        // Using 3 in the order 3, 5, 8 gives 5, 8, 3.
        std::rotate(found, found + 1, gamepads.end());
    }
    return gamepads.back();
}

bool InputDevices::Apply(const GamepadButtonEvent& event) {
    return SetOncePerFrame(UseGamepad(event.device), event.button, event.down);
}

bool InputDevices::Apply(const GamepadAxisEvent& event) {
    // The jitter of a pad that lies on the table must not take over from the one in the player's hands.
    const auto found = std::ranges::find(gamepads, event.device, &GamepadState::device);
    // A small value is still stored, but without changing the order. A gamepad not yet known is
    // added whatever the value.
    const bool isJitter = found != gamepads.end() && std::abs(event.value) < pressThreshold;
    GamepadState& gamepad = isJitter ? *found : UseGamepad(event.device);
    gamepad.rawAxes[static_cast<std::size_t>(event.axis)] = event.value;
    return true;
}

bool InputDevices::Apply(const GamepadPlugEvent& event) {
    // Puts the device at the back, so that pop_back removes exactly this one, even if it was not
    // known before.
    UseGamepad(event.device);
    if (!event.connected) {
        gamepads.pop_back();
    }
    return true;
}

JoystickState* InputDevices::FindJoystick(int device) {
    const auto found = std::ranges::find(joysticks, device, &JoystickState::device);
    return found != joysticks.end() ? &*found : nullptr;
}

bool InputDevices::Apply(const JoystickPlugEvent& event) {
    // Plugging in a known device again starts it afresh, with nothing held and no axis reported.
    std::erase_if(joysticks, [&event](const JoystickState& known) { return known.device == event.device; });
    if (event.connected) {
        JoystickState& joystick = joysticks.emplace_back();
        joystick.device = event.device;
        joystick.name = event.name;
    }
    return true;
}

bool InputDevices::Apply(const JoystickButtonEvent& event) {
    JoystickState* joystick = FindJoystick(event.device);
    if (joystick == nullptr || event.button < 0 || event.button >= joystickButtonCount) {
        // True drops the event; false would keep it in the queue.
        return true;
    }
    return SetOncePerFrame(*joystick, event.button, event.down);
}

bool InputDevices::Apply(const JoystickAxisEvent& event) {
    JoystickState* joystick = FindJoystick(event.device);
    if (joystick != nullptr && HasIndex(joystick->axes, event.axis)) {
        joystick->axes[event.axis] = event.value;
    }
    return true;
}

bool InputDevices::Apply(const JoystickHatEvent& event) {
    if (JoystickState* joystick = FindJoystick(event.device)) {
        joystick->hat = event.direction;
    }
    return true;
}

bool InputDevices::Apply(const FocusLostEvent&) {
    // Only the current state is cleared, so what was held at the start of the frame shows as
    // released.
    keyboard.ReleaseAll();
    // The releases of hidden keys may never arrive, and a key left marked would ignore its next
    // press.
    hiddenKeys.reset();
    mouse.ReleaseAll();
    for (Touch& touch : touches) {
        if (touch.IsDown()) {
            touch.phase = TouchPhase::Cancelled;
        }
    }
    return true;
}

}  // namespace driftline

/*
 * Turns SDL events into the engine's own device events and queues them in Input. Translate sorts
 * events by type, and the helpers convert key codes, ranges and directions, with y pointing up
 * throughout. Gamepads, joysticks and the accelerometer must be opened before they report; the
 * open handles are kept here, pads and joysticks under SDL's instance id. That map also decides
 * whether a gamepad event is still welcome.
 */
#include "engine/input/sdl_devices.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace driftline {
namespace {

// Started one by one in the constructor and given back in the destructor.
constexpr Uint32 subsystems[] = {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR};

// Both in the order of our own enumerations.
// clang-format off
constexpr SDL_Scancode scancodesFromSpace[] = {
    SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_TAB,
    SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_DELETE, SDL_SCANCODE_INSERT, SDL_SCANCODE_HOME, SDL_SCANCODE_END,
    SDL_SCANCODE_PAGEUP, SDL_SCANCODE_PAGEDOWN,
    SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN,
    SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL,
    SDL_SCANCODE_LALT, SDL_SCANCODE_RALT,
    SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD, SDL_SCANCODE_SLASH,
    SDL_SCANCODE_GRAVE,
};

constexpr SDL_GameControllerButton gamepadButtons[] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
// clang-format on

static_assert(Count(scancodesFromSpace) == keyCount - static_cast<int>(Key::Space));
// The size check catches a missing entry but not two that are swapped; the position in the table
// becomes the enumeration's value.
static_assert(Count(gamepadButtons) == gamepadButtonCount);
// TranslateGamepad casts SDL's axis number straight to GamepadAxis, so both must count alike. This
// checks the last one.
static_assert(static_cast<int>(GamepadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// Relies on the keys of a run having consecutive values in Key.
Key KeyAfter(Key first, std::ptrdiff_t offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

// Scancodes name the place of a key on the keyboard, not the letter that the layout prints there.
// A key with no counterpart gives nothing, and FeedKey drops it.
std::optional<Key> KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
        // SDL puts 0 after 9, so it is picked out first. For 3 the offset is 2, counted from
        // Digit1.
        return code == SDL_SCANCODE_0 ? Key::Digit0 : KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    }
    const auto* found = std::ranges::find(scancodesFromSpace, code);
    if (found == std::end(scancodesFromSpace)) {
        return std::nullopt;
    }
    // Tab stands at index 4 and so becomes the fourth key after Space.
    return KeyAfter(Key::Space, found - scancodesFromSpace);
}

float AxisValue(Sint16 raw) {
    // The raw range is lopsided: 32767 gives exactly 1, but -32768 would give slightly less than
    // -1 without the limit.
    return std::max(static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
}

Vec2 HatDirection(Uint8 hat) {
    // A hat is a set of bits, so a diagonal has two of them: right and up give (1, 1), not
    // shortened to length 1. The centre gives (0, 0).
    const auto towards = [hat](int side) { return (hat & side) != 0 ? 1.0f : 0.0f; };
    return {towards(SDL_HAT_RIGHT) - towards(SDL_HAT_LEFT), towards(SDL_HAT_UP) - towards(SDL_HAT_DOWN)};
}

Vec2 FromTopLeft(int x, int y) {
    // SDL counts rows from the top. In a window 600 high, row 0 becomes 599 and row 599 becomes 0.
    return {static_cast<float>(x), static_cast<float>(Screen().size.height - 1 - y)};
}

void FeedKey(const SDL_KeyboardEvent& event) {
    if (const std::optional<Key> key = KeyAt(event.keysym.scancode)) {
        Input().Feed(KeyEvent{*key, event.state == SDL_PRESSED});
    }
}

void FeedMouseMove(const SDL_MouseMotionEvent& event) {
    // A locked cursor is reported at the centre of the screen, while the relative movement below
    // still carries the real motion.
    const Vec2 position =
        Screen().cursorLocked ? Screen().size.ToVec2() / 2.0f : FromTopLeft(event.x, event.y);
    Input().Feed(MouseMoveEvent{position, {static_cast<float>(event.xrel), static_cast<float>(-event.yrel)}});
}

// Buttons other than these three are dropped.
void FeedMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        Input().Feed(MouseButtonEvent{MouseButton::Left, down});
    } else if (event.button == SDL_BUTTON_RIGHT) {
        Input().Feed(MouseButtonEvent{MouseButton::Right, down});
    } else if (event.button == SDL_BUTTON_MIDDLE) {
        Input().Feed(MouseButtonEvent{MouseButton::Middle, down});
    }
}

/// A laptop's pad reports fingers too, but they are not on the screen.
bool IsTouchPad(SDL_TouchID device) {
    // When SDL lists no touch device at all, the finger is taken to be on the screen.
    return SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    if (!IsTouchPad(event.touchId)) {
        // SDL gives finger positions as fractions from the top left. On a screen of 800 by 600,
        // (0.25, 0.25) becomes (200, 450).
        const Vec2 position = Scaled({event.x, 1.0f - event.y}, Screen().size.ToVec2());
        // Coming down and moving both feed a finger that is down; only lifting it feeds the end.
        Input().Feed(FingerEvent{static_cast<long>(event.fingerId), position, event.type != SDL_FINGERUP});
    }
}

/// The sensor reports the push that holds the device up, which is the opposite of gravity.
void FeedTilt(const SDL_SensorEvent& event) {
    // The result is in multiples of gravity: a reading of (0, 9.8, 0) becomes about (0, -1, 0).
    Input().Feed(TiltEvent{Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY});
}

}  // namespace

SdlDevices::SdlDevices() {
    // The first two hints stop SDL from making mouse events out of touches and touches out of
    // mouse events, which would feed one action twice. The third keeps an accelerometer from
    // showing up as a joystick. They are set before the subsystems start.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    for (const Uint32 subsystem : subsystems) {
        // A failure costs only the devices of that subsystem; the other one is still tried.
        if (SDL_InitSubSystem(subsystem) != 0) {
            Log::Warning("Some input devices cannot be used: {}", SDL_GetError());
        }
    }
    OpenAccelerometer();
}

SdlDevices::~SdlDevices() {
    // The handles must be closed while their subsystems still run, so this comes before quitting
    // them.
    opened.clear();
    accelerometer.reset();
    std::ranges::for_each(subsystems, SDL_QuitSubSystem);
}

void SdlDevices::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input().Feed(TextEvent{event.text.text});
        case SDL_MOUSEMOTION: return FeedMouseMove(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button);
        case SDL_MOUSEWHEEL: return Input().Feed(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger);
        case SDL_SENSORUPDATE: return FeedTilt(event.sensor);
        // SDL sends a device index when a device is added but an instance id when it is removed,
        // hence the different parameters of Plug and Unplug.
        case SDL_JOYDEVICEADDED: return Plug(event.jdevice.which);
        case SDL_JOYDEVICEREMOVED: return Unplug(event.jdevice.which);
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return TranslateGamepad(event);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input().Feed(FocusLostEvent{});
            }
            return;
        // Gamepads are plugged in through the joystick events above, so SDL's own controller-added
        // event ends up here and is ignored.
        default: return TranslateJoystick(event);
    }
}

// SDL keeps the device id at the same place in axis and button events, so cbutton.which serves for
// both.
void SdlDevices::TranslateGamepad(const SDL_Event& event) {
    // A pad that is pulled out lets go of its buttons afterwards, which must not bring it back.
    if (!opened.contains(event.cbutton.which)) {
        return;
    }
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        const auto axis = static_cast<GamepadAxis>(event.caxis.axis);
        // SDL's sticks grow downward, so a stick pushed fully up reads -1 and is turned into 1.
        // Triggers and the x axes keep their sign.
        const float sign = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -1.0f : 1.0f;
        Input().Feed(GamepadAxisEvent{axis, sign * AxisValue(event.caxis.value), event.caxis.which});
        return;
    }
    // A button that is not in the table is dropped.
    const auto* found = std::ranges::find(gamepadButtons, event.cbutton.button);
    if (found != std::end(gamepadButtons)) {
        const auto button = static_cast<GamepadButton>(found - gamepadButtons);
        Input().Feed(GamepadButtonEvent{button, event.cbutton.state == SDL_PRESSED, event.cbutton.which});
    }
}

/// Gamepads report these as well; Input drops them, as it knows no joystick of that number.
void SdlDevices::TranslateJoystick(const SDL_Event& event) {
    // Axis and button numbers are passed on as SDL counts them. Of the hats, only number 0 is.
    if (event.type == SDL_JOYAXISMOTION) {
        Input().Feed(JoystickAxisEvent{event.jaxis.axis, AxisValue(event.jaxis.value), event.jaxis.which});
    } else if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
        const bool down = event.jbutton.state == SDL_PRESSED;
        Input().Feed(JoystickButtonEvent{event.jbutton.button, down, event.jbutton.which});
    } else if (event.type == SDL_JOYHATMOTION && event.jhat.hat == 0) {
        Input().Feed(JoystickHatEvent{HatDirection(event.jhat.value), event.jhat.which});
    }
}

void SdlDevices::Plug(int index) {
    // The index is only good for opening the device and can shift as others come and go. The
    // instance id stays the same and is what later events carry.
    const int device = SDL_JoystickGetDeviceInstanceID(index);
    // A wheel is opened as a plain joystick even when SDL has a gamepad mapping for it.
    const bool isWheel = SDL_JoystickGetDeviceType(index) == SDL_JOYSTICK_TYPE_WHEEL;
    if (SDL_IsGameController(index) && !isWheel) {
        if (SDL_GameController* gamepad = SDL_GameControllerOpen(index)) {
            // The pointer to void still remembers the closing function it was given, so one map
            // can hold both kinds of handle. If opening fails, nothing is stored and Input hears
            // of no device.
            opened[device] = std::shared_ptr<SDL_GameController>(gamepad, SDL_GameControllerClose);
            Input().Feed(GamepadPlugEvent{.device = device});
        }
    } else if (SDL_Joystick* joystick = SDL_JoystickOpen(index)) {
        opened[device] = std::shared_ptr<SDL_Joystick>(joystick, SDL_JoystickClose);
        const char* name = SDL_JoystickName(joystick);
        Input().Feed(JoystickPlugEvent{.name = name != nullptr ? name : "", .device = device});
    }
}

void SdlDevices::Unplug(int device) {
    // Erasing closes the handle and makes TranslateGamepad ignore what the pad still sends. The id
    // alone does not tell which kind of device it was, so both kinds are reported as gone.
    opened.erase(device);
    Input().Feed(GamepadPlugEvent{.connected = false, .device = device});
    Input().Feed(JoystickPlugEvent{.connected = false, .device = device});
}

void SdlDevices::OpenAccelerometer() {
    // Stops at the first accelerometer that opens; one that fails to open is passed over.
    for (int index = 0; index < SDL_NumSensors() && !accelerometer; ++index) {
        SDL_Sensor* sensor =
            SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL ? SDL_SensorOpen(index) : nullptr;
        if (sensor != nullptr) {
            accelerometer = std::shared_ptr<SDL_Sensor>(sensor, SDL_SensorClose);
        }
    }
}

void SdlDevices::FollowTextEntry() {
    const bool wanted = Input().IsTextEntryActive();
    // SDL is called only when the state has to change, so this can run every frame.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

bool SdlDevices::HasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        // A laptop's pad does not count, in line with IsTouchPad.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) {
            return true;
        }
    }
    return false;
}

}  // namespace driftline

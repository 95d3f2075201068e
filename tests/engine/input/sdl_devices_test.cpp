#include "engine/input/sdl_devices.h"

#include <SDL.h>

#include "engine/input/action.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "support/world_test.h"

namespace driftline {
namespace {

class SdlDevicesTest : public WorldTest {
protected:
    void Frame() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            devices.Translate(event);
        }
        RunFrames();
    }

    /// Gives the handle by which the test works the device.
    SDL_Joystick* Plug(SDL_JoystickType type, const char* name) {
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = static_cast<Uint16>(type),
                                                  .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                  .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                                  .nhats = 1,
                                                  .name = name};
        index = SDL_JoystickAttachVirtualEx(&description);
        Frame();
        Frame();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }

    SdlDevices devices;
    int index = -1;
};

TEST_F(SdlDevicesTest, AGamepadWorksFromPluggingInToPullingOut) {
    SDL_Joystick* pad = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Test Pad");
    ASSERT_NE(Input().Gamepad(), nullptr);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    Frame();
    EXPECT_EQ(Input().Gamepad()->LeftStick(), (Vec2{0, 1}));
    EXPECT_EQ(Input().Gamepad()->RightTrigger(), 1);
    EXPECT_EQ(Input().Gamepad()->LeftTrigger(), 0);
    EXPECT_TRUE(Input().Gamepad()->WasPressed(GamepadButton::North));
    EXPECT_TRUE(Input().Joysticks().empty());

    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_EQ(Input().Gamepad(), nullptr);
}

TEST_F(SdlDevicesTest, AWheelIsFoundByItsName) {
    InputAction steer(ActionType::Value, "<HID::Test Wheel>/stick/x");
    InputAction indicate(ActionType::Button, "<HID::Test Wheel>/hat/right");
    steer.Enable();
    indicate.Enable();

    SDL_Joystick* wheel = Plug(SDL_JOYSTICK_TYPE_WHEEL, "Test Wheel");
    SDL_JoystickSetVirtualAxis(wheel, 0, SDL_JOYSTICK_AXIS_MIN / 2);
    SDL_JoystickSetVirtualHat(wheel, 0, SDL_HAT_RIGHT);
    Frame();
    EXPECT_NEAR(steer.Value(), -0.5f, 1e-3f);
    EXPECT_TRUE(indicate.IsInProgress());
    EXPECT_EQ(Input().Gamepad(), nullptr);

    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_EQ(steer.Value(), 0);
}

TEST_F(SdlDevicesTest, KeysKeepTheirPlaces) {
    const std::pair<SDL_Scancode, const char*> cases[] = {
        {SDL_SCANCODE_Z, "z"},
        {SDL_SCANCODE_0, "0"},
        {SDL_SCANCODE_9, "9"},
        {SDL_SCANCODE_F12, "f12"},
        {SDL_SCANCODE_ESCAPE, "escape"},
        {SDL_SCANCODE_PAGEDOWN, "pageDown"},
        {SDL_SCANCODE_UP, "upArrow"},
        {SDL_SCANCODE_LCTRL, "leftCtrl"},
        {SDL_SCANCODE_GRAVE, "backquote"},
    };
    for (const auto& [scancode, name] : cases) {
        devices.Translate(
            {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = scancode}}});
        RunFrames();
        EXPECT_TRUE(Input().Keyboard().WasPressed(KeyNamed(name).value())) << name;
    }
}

TEST_F(SdlDevicesTest, PointersCountFromTheBottomLeft) {
    Screen().size = {800, 600};
    devices.Translate({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 0, .xrel = 2, .yrel = -3}});
    devices.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.25f, .y = 0.75f}});
    RunFrames();

    EXPECT_EQ(Input().Mouse().position, (Vec2{10, 599}));
    EXPECT_EQ(Input().Mouse().delta, (Vec2{2, 3}));
    EXPECT_EQ(Input().Touches().at(0).position, (Vec2{200, 150}));
}

}  // namespace
}  // namespace driftline

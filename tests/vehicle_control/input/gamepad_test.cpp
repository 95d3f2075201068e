/*
 * Follows gamepad input from a virtual SDL device through event translation to a moving car. SDL
 * events are fed in before each stretch of simulation, so changes to the virtual pad take effect
 * on the next one.
 */
#include <SDL.h>

#include "engine/input/sdl_devices.h"
#include "support/car_test.h"

namespace driftline {
namespace {

using Gamepad = CarTest;

TEST_F(Gamepad, DrivesTheCarFromSdlToTheWheels) {
    Start();
    SdlDevices devices;
    const auto play = [&](float seconds) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            devices.Translate(event);
        }
        RunSeconds(seconds);
    };
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    play(0.1f);
    // SDL finds a joystick by instance only once it has been opened, so this also proves that the
    // attach event was handled.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN / 2);
    play(3);
    EXPECT_GT(car->physicalSpeed, 30.0f);
    EXPECT_LT(Heading(), -20.0f);

    // The trigger is still fully pressed here, so the throttle has to be cleared by the removal
    // itself.
    SDL_JoystickDetachVirtual(index);
    play(0.1f);
    EXPECT_EQ(car->throttleInput_V, 0.0f);
}

}  // namespace
}  // namespace driftline

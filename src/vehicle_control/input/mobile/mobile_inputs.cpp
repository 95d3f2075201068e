/*
 * Gathers the on-screen widgets into five numbers once a frame. The settings decide whether the
 * canvas is shown and which steering widgets are active; then the pedals are read and the steering
 * sources added up. The widgets zero their own value when they are disabled, so those of an
 * unchosen type add nothing to the sum.
 */
#include "vehicle_control/input/mobile/mobile_inputs.h"

#include "engine/input/input.h"
#include "engine/scene/find_cached.h"
#include "engine/scene/showing.h"
#include "vehicle/settings.h"
#include "vehicle_control/input/mobile/joystick.h"
#include "vehicle_control/input/mobile/steering_wheel_controller.h"
#include "vehicle_control/input/mobile/ui_controller.h"

namespace driftline {
namespace {

using Type = VKTA_Settings::MobileController;

bool IsChosen(Type type) {
    return VKTA_Settings::Instance().mobileController == type;
}

void ShowFor(Type type, const Component* widget) {
    if (widget != nullptr) {
        widget->Object().SetActive(IsChosen(type));
    }
}

// A missing button keeps the value that the field already holds.
float ValueOf(const VKTA_UIController* button, float previous) {
    return button != nullptr ? button->input : previous;
}

}  // namespace

VKTA_MobileInputs* VKTA_MobileInputs::Instance() {
    return FindCached(instance);
}

void VKTA_MobileInputs::OnFrame() {
    const bool inUse = VKTA_Settings::Instance().mobileControllerEnabled;
    ShowIfLinked(mobileCanvas, inUse);
    if (!inUse) {
        return;
    }
    ShowSteeringWidgets();
    // Only switches the sensor on; choosing another type does not switch it off here.
    Input().accelerometerEnabled |= IsChosen(Type::Gyro);
    ReadPedals();
    steerInput = Clamp(Steering(), -1.0f, 1.0f);
}

void VKTA_MobileInputs::ShowSteeringWidgets() const {
    ShowFor(Type::TouchScreen, left);
    ShowFor(Type::TouchScreen, right);
    ShowFor(Type::SteeringWheel, steeringWheel);
    ShowFor(Type::Joystick, joystick);
}

void VKTA_MobileInputs::ReadPedals() {
    brakeInput = Clamp01(ValueOf(brake, brakeInput));
    ebrakeInput = Clamp01(ValueOf(ebrake, ebrakeInput));
    // Has to be read before the throttle, which adds it: 0.3 of throttle and 1 of nitrous make
    // 1.3, clamped to 1.
    nosInput = Clamp01(ValueOf(nos, nosInput));
    // The thumb that presses the nitrous has left the throttle.
    throttleInput = Clamp01(ValueOf(throttle, throttleInput) + nosInput);
}

float VKTA_MobileInputs::Steering() const {
    // Takes both buttons to count. Right at 1 and left at 0.5 give 0.5.
    float steering = left && right ? right->input - left->input : 0.0f;
    if (steeringWheel) {
        steering += steeringWheel->input;
    }
    if (joystick) {
        steering += joystick->inputHorizontal();
    }
    if (IsChosen(Type::Gyro)) {
        steering += Input().Acceleration().x * VKTA_Settings::Instance().gyroSensitivity;
    }
    return steering;
}

}  // namespace driftline

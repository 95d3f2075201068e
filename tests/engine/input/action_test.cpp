#include <gmock/gmock.h>

#include "engine/core/data_node.h"
#include "engine/input/action_asset.h"
#include "engine/input/input.h"
#include "support/world_test.h"

namespace driftline {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string AssetWith(std::string_view actionFields) {
    return fmt::format(
        R"({{"name": "Controls", "maps": [{{"name": "Car", "actions": [{{"name": "Start/Stop", {}}}]}}],
                           "schemes": [{{"name": "Desk"}}, {{"name": "Pad"}}]}})",
        actionFields);
}

class ActionTest : public WorldTest {
protected:
    /// Gives what the action said in that frame: s for started, p for performed, c for cancelled.
    std::string Frame(std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events) {
            Input().Feed(event);
        }
        RunFrames();
        return std::exchange(heard, {});
    }

    void Listen(InputAction& action) {
        action.started.Subscribe(*this, [this] { heard += 's'; });
        action.performed.Subscribe(*this, [this] { heard += 'p'; });
        action.cancelled.Subscribe(*this, [this] { heard += 'c'; });
        action.Enable();
    }

    static GamepadAxisEvent Trigger(float value) { return {GamepadAxis::RightTrigger, value}; }

    std::string heard;
};

TEST_F(ActionTest, ReadsPathsCompositesAndProcessors) {
    const JoystickPlugEvent wheel{"Test Wheel"};
    const ActionBinding pedal{.path = "<HID::Test Wheel Deluxe>/rz",
                              .processors = "Normalize(min=1,max=-1,zero=1)"};
    const ActionBinding brake{.composite = "1DAxis(minValue=0)",
                              .processors = "Scale(factor=2)",
                              .parts = {{"negative", "<HID::Test Wheel>/z"}}};
    const ActionBinding steer{
        .composite = "1DAxis",
        .parts = {{"Negative", "<Keyboard>/a"}, {"Positive", "<Gamepad>/leftStick/right"}}};
    const ActionBinding gas{.composite = "1DAxis(minValue=0)",
                            .parts = {{"negative", ""}, {"positive", "<Keyboard>/w"}}};
    const ActionBinding walk{.composite = "2DVector",
                             .parts = {{"up", "<Keyboard>/w"}, {"left", "<Keyboard>/a"}}};
    const ActionBinding look{.composite = "2DVector(mode=2)",
                             .parts = {{"down", "<Gamepad>/rightStick/down"}}};
    const ActionBinding zoom{.path = "<Mouse>/scroll",
                             .processors = "ScaleVector2(x=0.001,y=0.001),InvertVector2"};
    const struct {
        const char* name;
        ActionBinding binding;
        std::vector<DeviceEvent> events;
        Vec2 expected;
    } cases[] = {
        {"either shift", {.path = "<Keyboard>/shift"}, {KeyEvent{Key::RightShift}}, {1, 0}},
        {"d-pad", {.path = "<Gamepad>/dpad/up"}, {GamepadButtonEvent{GamepadButton::DpadUp}}, {1, 0}},
        {"half axis at rest", gas, {}, {0, 0}},
        {"half axis pressed", gas, {KeyEvent{Key::W}}, {1, 0}},
        {"one part's device absent", steer, {KeyEvent{Key::A}}, {-1, 0}},
        {"both sides", steer, {KeyEvent{Key::A}, GamepadAxisEvent{GamepadAxis::LeftX, 0.525f}}, {-0.5f, 0}},
        {"diagonal", walk, {KeyEvent{Key::W}, KeyEvent{Key::A}}, {-0.7071f, 0.7071f}},
        {"analogue vector", look, {GamepadAxisEvent{GamepadAxis::RightY, -0.325f}}, {0, -0.25f}},
        {"two processors", zoom, {ScrollEvent{{0, 1}}}, {0, -0.12f}},
        {"second finger",
         {.path = "<Touchscreen>/touch1/position"},
         {FingerEvent{8, {1, 2}}, FingerEvent{9, {3, 4}}},
         {3, 4}},
        {"no wheel", pedal, {}, {0, 0}},
        {"another wheel", pedal, {JoystickPlugEvent{"Other"}, JoystickAxisEvent{3, -1}}, {0, 0}},
        {"pedal not heard yet", pedal, {wheel}, {0, 0}},
        {"pedal at rest", pedal, {wheel, JoystickAxisEvent{3, 1}}, {0, 0}},
        {"pedal down", pedal, {wheel, JoystickAxisEvent{3, -1}}, {1, 0}},
        {"brake at rest", brake, {wheel, JoystickAxisEvent{2, 1}}, {0, 0}},
        {"brake down", brake, {wheel, JoystickAxisEvent{2, -0.5f}}, {1, 0}},
        {"stick forward", {.path = "<Joystick>/stick/up"}, {wheel, JoystickAxisEvent{1, -0.75f}}, {0.75f, 0}},
        {"buttons count from 1", {.path = "<Joystick>/button2"}, {wheel, JoystickButtonEvent{1}}, {1, 0}},
        {"hat", {.path = "<Joystick>/hat/left"}, {wheel, JoystickHatEvent{{-1, 1}}}, {1, 0}},
        {"no driver", {.path = "<Glove>{RightHand}/thumbstick/x"}, {wheel, JoystickAxisEvent{0, 1}}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        InputAction action({.type = ActionType::Value, .bindings = {c.binding}});
        action.Enable();
        std::ranges::for_each(c.events, [](const DeviceEvent& event) { Input().Feed(event); });
        RunFrames();
        EXPECT_NEAR(Distance(action.Vector(), c.expected), 0, 1e-3f)
            << testing::PrintToString(action.Vector());
    }
}

TEST_F(ActionTest, AButtonFiresOncePerPressHoweverATriggerTrembles) {
    InputAction fire(ActionType::Button, "<Gamepad>/rightTrigger");
    Listen(fire);

    EXPECT_EQ(Frame({Trigger(0.3f)}), "");
    EXPECT_GT(fire.Value(), 0);
    EXPECT_EQ(Frame({Trigger(0.6f)}), "sp");
    EXPECT_EQ(Frame({Trigger(0.48f)}), "");
    EXPECT_EQ(Frame({Trigger(1.0f)}), "");
    EXPECT_EQ(Frame({GamepadPlugEvent{.connected = false}}), "c");
}

TEST_F(ActionTest, AValueIsPerformedAtEveryChangeAndEveryNotch) {
    InputAction gas(ActionType::Value, "<Gamepad>/rightTrigger");
    InputAction wheel(ActionType::Value, "<Mouse>/scroll");
    Listen(gas);
    Listen(wheel);

    EXPECT_EQ(Frame({Trigger(0.2f)}), "sp");
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame({Trigger(0.3f)}), "p");
    EXPECT_EQ(Frame({Trigger(0.0f)}), "c");

    EXPECT_EQ(Frame({ScrollEvent{{0, 1}}}), "sp");
    EXPECT_EQ(Frame({ScrollEvent{{0, 1}}}), "p");
    EXPECT_EQ(Frame(), "c");
}

TEST_F(ActionTest, WhatIsHeldAtEnablingCountsOnlyWithAnInitialCheck) {
    InputAction pause(ActionType::Button, "<Keyboard>/escape");
    InputAction checked(ActionType::Value, "<Keyboard>/escape");
    Frame({KeyEvent{Key::Escape}});
    Listen(pause);
    checked.Enable();
    EXPECT_EQ(checked.Value(), 1);
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(Frame({KeyEvent{Key::Escape, false}}), "");
    EXPECT_EQ(Frame({KeyEvent{Key::Escape}}), "sp");

    pause.Disable();
    EXPECT_EQ(pause.Value(), 0);
    pause.Enable();
    EXPECT_EQ(Frame(), "c");
}

TEST_F(ActionTest, AHandlerMayDestroyItsAction) {
    auto action = std::make_unique<InputAction>(ActionType::Button, "<Keyboard>/x");
    Listen(*action);
    action->started.Subscribe(*this, [&action] { action.reset(); });

    EXPECT_EQ(Frame({KeyEvent{Key::X}}), "s");
    EXPECT_EQ(Frame({KeyEvent{Key::X, false}}), "");
}

TEST_F(ActionTest, AnAssetTakesTheFurthestBindingWithinItsFilter) {
    ActionAsset asset(AssetWith(R"("type": "Value", "interactions": "Press", "bindings": [
                          {"path": "<Gamepad>/rightTrigger", "group": "Pad"},
                          {"composite": "1DAxis", "parts": [
                              {"name": "negative", "path": "<Keyboard>/s", "group": "Desk"}]}])"),
                      "test");
    InputAction& action = asset.Map("Car").Action("Start/Stop");
    EXPECT_EQ(asset.FindAction("Car/Start/Stop"), &action);
    EXPECT_EQ(asset.FindAction("Start/Stop"), &action);
    EXPECT_EQ(asset.FindBinding("<Keyboard>/s"), &action);
    EXPECT_EQ(asset.FindControlScheme("Pad"), 1);
    Listen(action);

    EXPECT_EQ(Frame({Trigger(0.24f)}), "") << "the press interaction waits for the threshold";
    EXPECT_EQ(Frame({KeyEvent{Key::S}}), "sp");
    EXPECT_EQ(action.Value(), -1);

    asset.bindingMask = "Pad";
    Frame();
    EXPECT_NEAR(action.Value(), 0.2f, 1e-4f);

    asset.devices = {"<Keyboard>"};
    Frame();
    EXPECT_EQ(action.Value(), 0);
}

TEST_F(ActionTest, ABadAssetNamesWhatIsWrong) {
    const auto withBinding = [](std::string_view fields) {
        return AssetWith(fmt::format(R"("type": "Button", "bindings": [{{{}}}])", fields));
    };
    const std::pair<std::string, const char*> cases[] = {
        {"{\"name\": ", "not valid JSON"},
        {R"({"name": "Controls"})", "maps"},
        {AssetWith(R"("type": "Lever")"), "type"},
        {AssetWith(R"("type": "Button", "bindngs": [])"), "bindngs"},
        {AssetWith(R"("type": "Button", "interactions": "Hold")"), "Hold"},
        {withBinding(R"("path": "<Keyboard>/hyper")"), "<Keyboard>/hyper"},
        {withBinding(R"("path": "w")"), "\"w\""},
        {withBinding(R"("path": "<Joystick>/button0")"), "button0"},
        {withBinding(R"("composite": "3DVector")"), "3DVector"},
        {withBinding(R"("composite": "1DAxis", "parts": [{"name": "up"}])"), "\"up\""},
        {withBinding(R"("processors": "Wobble")"), "Wobble"},
        {withBinding(R"("processors": "Scale(factor=2")"), "bracket"},
        {withBinding(R"json("processors": "Scale(factor=two)")json"), "factor"},
        {withBinding(R"json("processors": "Scale(by=2)")json"), "\"by\""},
    };
    for (const auto& [json, named] : cases) {
        EXPECT_THAT([&json = json] { ActionAsset(json, "controls.json"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("controls.json"), HasSubstr(named))));
    }
}

}  // namespace
}  // namespace driftline

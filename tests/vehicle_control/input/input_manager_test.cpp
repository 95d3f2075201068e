/*
 * Checks the path from device events to the input record and to the command events, with both the
 * action map and the direct source behind it. Held controls are read from the manager's record
 * after a short run, while commands are counted through subscriptions to static events. As those
 * events belong to no scene, the tests also make sure that a change of scene neither loses nor
 * doubles a command.
 */
#include "vehicle_control/input/input_manager.h"

#include "engine/scene/scenes.h"
#include "support/car_test.h"
#include "vehicle/settings.h"
#include "vehicle_control/input/input_actions.h"

namespace driftline {
namespace {

class InputManager : public CarTest {
protected:
    static const VKTA_Inputs& Record() { return VKTA_InputManager::Instance().GetInputs(); }
};

TEST_F(InputManager, BothSourcesReadKeysAndGamepadsAlike) {
    const struct {
        DeviceEvent event;
        float VKTA_Inputs::*field;
        float value;
    } cases[] = {
        {KeyEvent{Key::W}, &VKTA_Inputs::throttleInput, 1},
        {KeyEvent{Key::UpArrow}, &VKTA_Inputs::throttleInput, 1},
        {KeyEvent{Key::S}, &VKTA_Inputs::brakeInput, 1},
        {KeyEvent{Key::A}, &VKTA_Inputs::steerInput, -1},
        {KeyEvent{Key::RightArrow}, &VKTA_Inputs::steerInput, 1},
        {KeyEvent{Key::Space}, &VKTA_Inputs::handbrakeInput, 1},
        {KeyEvent{Key::F}, &VKTA_Inputs::nosInput, 1},
        {GamepadAxisEvent{GamepadAxis::RightTrigger, 1}, &VKTA_Inputs::throttleInput, 1},
        {GamepadAxisEvent{GamepadAxis::LeftTrigger, 1}, &VKTA_Inputs::brakeInput, 1},
        {GamepadAxisEvent{GamepadAxis::LeftX, -1}, &VKTA_Inputs::steerInput, -1},
        {GamepadButtonEvent{GamepadButton::South}, &VKTA_Inputs::handbrakeInput, 1},
    };
    for (const bool actionMap : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("action map {}, case {}", actionMap, &c - cases));
            // Each case begins with a fresh start, and the check for 0 below would reveal a key or
            // stick carried over from the case before.
            StartWithoutCar();
            VKTA_Settings::Instance().useNewInputSystem = actionMap;
            RunFrames();
            EXPECT_EQ(Record().*c.field, 0.0f);
            Input().Feed(c.event);
            // Inputs may need some frames to build up, so the full value is checked only after 0.3
            // seconds.
            RunSeconds(0.3f);
            EXPECT_EQ(Record().*c.field, c.value);
        }
    }
}

TEST_F(InputManager, EachCommandKeyRaisesItsEventOnce) {
    using Manager = VKTA_InputManager;
    const std::pair<Key, Event<>*> commands[] = {
        {Key::I, &Manager::OnStartEngine},
        {Key::LeftShift, &Manager::OnGearShiftedUp},
        {Key::LeftCtrl, &Manager::OnGearShiftedDown},
        {Key::C, &Manager::OnChangedCamera},
        {Key::L, &Manager::OnPressedLowBeamLights},
        {Key::K, &Manager::OnPressedHighBeamLights},
        {Key::Q, &Manager::OnPressedLeftIndicatorLights},
        {Key::E, &Manager::OnPressedRightIndicatorLights},
        {Key::Z, &Manager::OnPressedIndicatorLights},
        {Key::R, &Manager::OnRecord},
        {Key::P, &Manager::OnReplay},
        {Key::T, &Manager::OnTrailerDetach},
    };
    StartWithoutCar();
    RunFrames();
    for (const bool actionMap : {true, false}) {
        VKTA_Settings::Instance().useNewInputSystem = actionMap;
        for (const auto& [key, event] : commands) {
            int raised = 0;
            // The listener lives for one turn of the loop and, being declared after the counter,
            // is destroyed before it, so the callback's reference never outlasts what it refers
            // to.
            const Tracked listener;
            event->Subscribe(listener, [&raised] { ++raised; });
            Tap(key);
            EXPECT_EQ(raised, 1) << NameOf(key) << " with the action map " << actionMap;
        }
    }
}

TEST_F(InputManager, CommandsReachTheManagerOfEveryLaterSceneOnce) {
    StartWithoutCar();
    Scenes::Register(100, "Track", [] { AddDrivingSystems(presets::stable); });
    // A scene without driving systems, so no manager is there to turn the key into an event.
    Scenes::Register(101, "Nothing", [] {});
    int raised = 0;
    VKTA_InputManager::OnRecord.Subscribe(*this, [&raised] { ++raised; });
    for (const char* scene : {"Track", "Nothing", "Track", "Track"}) {
        Scenes::LoadNow(scene);
        RunFrames();
        Tap(Key::R);
    }
    // Four scenes are loaded and three of them have a manager, so one tap in each gives 3. A
    // manager that stayed subscribed after its scene was left would push the count higher.
    EXPECT_EQ(raised, 3);
}

TEST_F(InputManager, AnOverriddenRecordStays) {
    StartWithoutCar();
    // An override replaces the record until further notice: holding the throttle key would
    // otherwise bring the value to 1.
    VKTA_InputManager::Instance().OverrideInputs({.throttleInput = 0.25f});
    HoldFor(Key::W, 0.2f);
    EXPECT_EQ(Record().throttleInput, 0.25f);
}

TEST_F(InputManager, TheActionMapTellsAListenerUntilItLeaves) {
    // Declared before the action map, so it outlives the map that holds callbacks to it.
    struct Listener : Tracked, ICameraActions {
        void OnLookBack(const InputAction& /*action*/) override { ++calls; }
        int calls = 0;
    } listener;
    VKTA_InputActions actions;
    EXPECT_EQ(actions.Actions().size(), 29U);
    actions.Camera.AddCallbacks(listener);
    actions.Camera.Enable();
    Tap(Key::B);
    actions.Camera.RemoveCallbacks(listener);
    Tap(Key::B);
    // One tap calls the listener three times. The second tap comes after the removal and must add
    // nothing.
    EXPECT_EQ(listener.calls, 3);
}

}  // namespace
}  // namespace driftline

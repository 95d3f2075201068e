/*
 * Fills the driving record once a frame and turns key presses and actions into the manager's
 * events. OnFrame reads either the input actions or the named axes, depending on the settings, and
 * merges in the touch controls when those are enabled. Commands take two routes: with the named
 * axes, the keys are polled during OnFrame, while actions notify the subscriptions made in
 * ConnectCommands. The settings are consulted again on each frame and each notification, so only
 * one route raises commands at a time. The action asset is shared by the managers of successive
 * scenes and is created the first time it is read.
 */
#include "vehicle_control/input/input_manager.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/input/named_axes.h"
#include "vehicle/settings.h"
#include "vehicle_control/input/input_actions.h"
#include "vehicle_control/input/mobile/mobile_inputs.h"

namespace driftline {
namespace {

using Manager = VKTA_InputManager;
using Command = void (Manager::*)() const;

// Joins a key to a method pointer, so that the polling loop needs no branch for each key. The
// command type fits only const methods without parameters, which is why looking back, with its
// state, is handled outside the table.
struct KeyCommand {
    Key key;
    Command command;
};

// Used only while the new input system is off. The loop follows this order, so two keys pressed in
// the same frame raise their events in the order of the table. StopEngine has a key here but no
// action in ConnectCommands, where the one engine action raises the event that toggles.
constexpr KeyCommand keyCommands[] = {
    {Key::I, &Manager::StartEngine},
    {Key::O, &Manager::StopEngine},
    {Key::LeftShift, &Manager::GearShiftUp},
    {Key::LeftCtrl, &Manager::GearShiftDown},
    {Key::C, &Manager::ChangeCamera},
    {Key::L, &Manager::LowBeamHeadlights},
    {Key::K, &Manager::HighBeamHeadlights},
    {Key::Q, &Manager::IndicatorLeftlights},
    {Key::E, &Manager::IndicatorRightlights},
    {Key::Z, &Manager::Indicatorlights},
    {Key::R, &Manager::Record},
    {Key::P, &Manager::Replay},
    {Key::T, &Manager::TrailDetach},
};

// The actions outlive every scene, so a command looks for the manager at the moment it is given.
void ConnectCommands(VKTA_InputActions& actions) {
    // The command is copied into the stored lambda, because this function's locals are gone by the
    // time an action is performed. The actions object is itself the subscriber, so the
    // subscriptions belong to it and not to a manager that ends with its scene.
    const auto connect = [&actions](Event<const InputAction&>& notification, Command command) {
        notification.Subscribe(actions, [command] {
            const Manager* manager = Manager::Existing();
            // Three things can stop a command: no manager in the scene, a manager that isn't live,
            // or settings that select the named axes. Without the last check, a press of L could
            // raise the low beam event here and again through keyCommands.
            if (manager != nullptr && manager->IsLive() && VKTA_Settings::Instance().useNewInputSystem) {
                (manager->*command)();
            }
        });
    };
    connect(actions.Vehicle.StartStopEngine.performed, &Manager::StartEngine);
    connect(actions.Vehicle.GearShiftUp.performed, &Manager::GearShiftUp);
    connect(actions.Vehicle.GearShiftDown.performed, &Manager::GearShiftDown);
    connect(actions.Vehicle.LowBeamLights.performed, &Manager::LowBeamHeadlights);
    connect(actions.Vehicle.HighBeamLights.performed, &Manager::HighBeamHeadlights);
    connect(actions.Vehicle.IndicatorLeft.performed, &Manager::IndicatorLeftlights);
    connect(actions.Vehicle.IndicatorRight.performed, &Manager::IndicatorRightlights);
    connect(actions.Vehicle.IndicatorHazard.performed, &Manager::Indicatorlights);
    connect(actions.Vehicle.TrailerDetach.performed, &Manager::TrailDetach);
    connect(actions.Camera.ChangeCamera.performed, &Manager::ChangeCamera);
    // Looking back lasts as long as the button is held, so it needs both phases: performed raises
    // the event with true and cancelled with false. The other commands act once and listen to
    // performed alone.
    connect(actions.Camera.LookBack.performed, &Manager::LookBackCameraPerformed);
    connect(actions.Camera.LookBack.cancelled, &Manager::LookBackCameraCanceled);
    connect(actions.Optional.Record.performed, &Manager::Record);
    connect(actions.Optional.Replay.performed, &Manager::Replay);
}

}  // namespace

// Replaces the whole record, so fields the caller left at their defaults overwrite the live values
// too. The record isn't refreshed afterwards, so a caller that drives over time has to call this
// again with each new set of values.
void VKTA_InputManager::OverrideInputs(const VKTA_Inputs& overridedInputs) {
    inputs = overridedInputs;
    overrideInputs = true;
}

void VKTA_InputManager::OnFrame() {
    // Returning here also skips ReadCommandKeys, so polled keys raise no commands during an
    // override. Commands from actions don't pass through this method and are still raised.
    if (overrideInputs) {
        return;
    }
    // This is called even when the touch controls are in use, because with the named axes it also
    // raises the key commands.
    const VKTA_Inputs fromKeysAndPads = ReadKeysAndPads();
    if (VKTA_Settings::Instance().mobileControllerEnabled) {
        // The touch values have to be written before the merge. In the other order they would
        // overwrite its result, and a keyboard or a pad would have no effect on driving.
        ReadMobileControls();
        AddDriving(fromKeysAndPads);
    } else {
        inputs = fromKeysAndPads;
    }
}

// Uses one system or the other, never both. Its result is returned instead of stored, so that
// OnFrame can decide between replacing the record and merging into it.
VKTA_Inputs VKTA_InputManager::ReadKeysAndPads() const {
    if (VKTA_Settings::Instance().useNewInputSystem) {
        return ReadActions();
    }
    ReadCommandKeys();
    return ReadNamedAxes();
}

// Where the on-screen controls show beside a keyboard or a pad, whichever is pushed further drives. A phone
// has neither, so its record is the touch controls' own.
void VKTA_InputManager::AddDriving(const VKTA_Inputs& fromKeysAndPads) {
    const auto further = [](float touch, float other) {
        // Compares the size of the push but returns the value with its sign, which steering needs.
        // Touch at -0.6 against a key at 0.4 gives -0.6, and touch at -0.3 against 0.8 gives 0.8.
        // On a tie the touch value stays, so full left on touch against full right on the keys
        // steers left.
        return std::abs(other) > std::abs(touch) ? other : touch;
    };
    inputs.throttleInput = further(inputs.throttleInput, fromKeysAndPads.throttleInput);
    inputs.brakeInput = further(inputs.brakeInput, fromKeysAndPads.brakeInput);
    inputs.steerInput = further(inputs.steerInput, fromKeysAndPads.steerInput);
    inputs.handbrakeInput = further(inputs.handbrakeInput, fromKeysAndPads.handbrakeInput);
    inputs.nosInput = further(inputs.nosInput, fromKeysAndPads.nosInput);
}

// Creates, enables and connects the actions on the first call and returns the same object
// afterwards. The guard matters beyond cost: ConnectCommands must run once for the object, or one
// press could raise its event twice. Until the first frame that reads actions there are no
// subscriptions, so no action can give a command.
VKTA_InputActions& VKTA_InputManager::Actions() {
    if (!newInputSystemActions) {
        newInputSystemActions = PerRun<VKTA_InputActions>();
        newInputSystemActions->Enable();
        ConnectCommands(*newInputSystemActions);
    }
    return *newInputSystemActions;
}

// Takes the values as the actions deliver them, with no clamping here; limits and scaling belong
// to the asset text. The designated initialisers have to keep the order in which VKTA_Inputs
// declares its fields.
VKTA_Inputs VKTA_InputManager::ReadActions() {
    const VKTA_InputActions& actions = Actions();
    return {.throttleInput = actions.Vehicle.Throttle.Value(),
            .brakeInput = actions.Vehicle.Brake.Value(),
            .steerInput = actions.Vehicle.Steering.Value(),
            .handbrakeInput = actions.Vehicle.Handbrake.Value(),
            .clutchInput = actions.Vehicle.Clutch.Value(),
            .nosInput = actions.Vehicle.NOS.Value(),
            .mouseInput = actions.Camera.Orbit.Vector()};
}

// Writes straight into the record, unlike the other readers, which return a new one. The controls
// are looked up afresh each frame, and the null check covers a scene that has none.
void VKTA_InputManager::ReadMobileControls() {
    if (const VKTA_MobileInputs* controls = VKTA_MobileInputs::Instance()) {
        inputs.throttleInput = controls->throttleInput;
        inputs.brakeInput = controls->brakeInput;
        inputs.steerInput = controls->steerInput;
        inputs.handbrakeInput = controls->ebrakeInput;
        inputs.nosInput = controls->nosInput;
    }
}

// Pedals are limited to 0 through 1 and steering to -1 through 1, so a steering axis at 1.3 counts
// as 1 and a throttle axis at -0.5 as 0. The mouse is read raw and left unlimited, since it
// reports movement and not a position between two stops.
VKTA_Inputs VKTA_InputManager::ReadNamedAxes() {
    NamedAxes& axes = Axes();
    return {.throttleInput = Clamp01(axes.Value("VKTA_Throttle")),
            .brakeInput = Clamp01(-axes.Value("VKTA_Brake")),
            .steerInput = Clamp(axes.Value("VKTA_Steering"), -1.0f, 1.0f),
            .handbrakeInput = Clamp01(axes.Value("VKTA_Handbrake")),
            .clutchInput = Clamp01(axes.Value("VKTA_Clutch")),
            .nosInput = Clamp01(axes.Value("VKTA_Nos")),
            .mouseInput = {axes.Raw("Mouse X"), axes.Raw("Mouse Y")}};
}

// Runs once a frame, through ReadKeysAndPads. It raises events only and leaves the record alone,
// so it can be const.
void VKTA_InputManager::ReadCommandKeys() const {
    const KeyboardState& keyboard = Input().Keyboard();
    for (const auto& [key, command] : keyCommands) {
        // WasPressed reports the press and not the hold, so holding Shift changes up once instead
        // of on every frame.
        if (keyboard.WasPressed(key)) {
            (this->*command)();
        }
    }
    // Looking back follows the held key, so this raises its event on every frame, with false while
    // B is up. Its handlers must accept the same state repeatedly; on the action route they hear
    // it only when the button is performed or cancelled.
    LookBackCamera(keyboard.IsHeld(Key::B));
}

}  // namespace driftline

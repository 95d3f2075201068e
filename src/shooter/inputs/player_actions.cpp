/*
 * A JSON text defines the actions, their bindings and the two control schemes, and the asset is
 * built from it at run time. A table then ties each action name to a listener method, and its
 * order also gives the accessors their indexes. A listener gets one Subscription, which carries
 * its handlers for every action, so dropping that object is all it takes to disconnect the
 * listener. The asset owns the map that the wrapper refers to, which fixes the order of building
 * and disposal.
 */
#include "shooter/inputs/player_actions.h"

namespace driftline::fennic {
namespace {

// Names in here are matched as plain strings at run time. An action's name must equal its row in
// actionTable, the map's name must equal the one the constructor asks for, and the scheme names
// must equal those passed to Scheme. Bindings carry a group named like their scheme, which is how
// DisplayKey picks the one to show.
constexpr std::string_view actionsJson = R"({
"name": "PlayerActions",
"maps": [{"name": "GameControls", "actions": [
    {"name": "Jumping", "type": "Value", "controlType": "Axis", "bindings": [
        {"path": "<Keyboard>/space", "group": "Keyboard"},
        {"path": "<Gamepad>/buttonSouth", "group": "Controller"}]},
    {"name": "Dashing", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Mouse>/middleButton", "group": "Keyboard"}]},
    {"name": "Reloading", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Keyboard>/r", "group": "Keyboard"},
        {"path": "<Gamepad>/buttonWest", "group": "Controller"}]},
    {"name": "Melee", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Keyboard>/f", "group": "Keyboard"},
        {"path": "<Gamepad>/rightStickPress", "group": "Controller"}]},
    {"name": "Crouching", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Keyboard>/leftCtrl", "group": "Keyboard"},
        {"path": "<Gamepad>/buttonEast", "group": "Controller"}]},
    {"name": "Sprinting", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Keyboard>/leftShift", "group": "Keyboard"},
        {"path": "<Gamepad>/leftStickPress", "group": "Controller"}]},
    {"name": "Firing", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Mouse>/leftButton", "group": "Keyboard"},
        {"path": "<Gamepad>/rightTrigger", "group": "Controller"}]},
    {"name": "Scrolling", "type": "Value", "controlType": "Vector2", "bindings": [
        {"path": "<Mouse>/scroll", "group": "Keyboard"}]},
    {"name": "Aiming", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Mouse>/rightButton", "group": "Keyboard"},
        {"path": "<Gamepad>/leftTrigger", "group": "Controller"}]},
    {"name": "Interacting", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Keyboard>/e", "group": "Keyboard"},
        {"path": "<Gamepad>/buttonNorth", "group": "Controller"}]},
    {"name": "Drop", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Keyboard>/g", "group": "Keyboard"},
        {"path": "<Gamepad>/select", "group": "Controller"}]},
    {"name": "ChangeWeapons", "type": "Value", "controlType": "Axis", "bindings": [
        {"name": "Bumpers", "composite": "1DAxis", "parts": [
            {"name": "negative", "path": "<Gamepad>/leftShoulder", "group": "Controller"},
            {"name": "positive", "path": "<Gamepad>/rightShoulder", "group": "Controller"}]}]},
    {"name": "Pause", "type": "Button", "controlType": "Button", "bindings": [
        {"path": "<Keyboard>/escape", "group": "Keyboard"},
        {"path": "<Gamepad>/start", "group": "Controller"}]},
    {"name": "Movement", "type": "Button", "controlType": "Button", "bindings": [
        {"name": "Movement", "composite": "2DVector", "parts": [
            {"name": "up", "path": "<Keyboard>/w", "group": "Keyboard"},
            {"name": "down", "path": "<Keyboard>/s", "group": "Keyboard"},
            {"name": "left", "path": "<Keyboard>/a", "group": "Keyboard"},
            {"name": "right", "path": "<Keyboard>/d", "group": "Keyboard"}]},
        {"name": "Movement", "composite": "2DVector", "parts": [
            {"name": "up", "path": "<Gamepad>/leftStick/up", "group": "Controller"},
            {"name": "down", "path": "<Gamepad>/leftStick/down", "group": "Controller"},
            {"name": "left", "path": "<Gamepad>/leftStick/left", "group": "Controller"},
            {"name": "right", "path": "<Gamepad>/leftStick/right", "group": "Controller"}]}]}]}],
"schemes": [{"name": "Keyboard"}, {"name": "Controller"}]
})";

// Pairs a name in the JSON with the method that hears of it, so that a single loop can connect all
// the actions.
struct ActionEntry {
    std::string_view name;
    // The methods are virtual, so calling through this pointer reaches the listener's own
    // override.
    void (IGameControlsActions::*handler)(const InputAction&);
};

/// In the order of the accessors.
constexpr ActionEntry actionTable[] = {
    {"Jumping", &IGameControlsActions::OnJumping},
    {"Dashing", &IGameControlsActions::OnDashing},
    {"Reloading", &IGameControlsActions::OnReloading},
    {"Melee", &IGameControlsActions::OnMelee},
    {"Crouching", &IGameControlsActions::OnCrouching},
    {"Sprinting", &IGameControlsActions::OnSprinting},
    {"Firing", &IGameControlsActions::OnFiring},
    {"Scrolling", &IGameControlsActions::OnScrolling},
    {"Aiming", &IGameControlsActions::OnAiming},
    {"Interacting", &IGameControlsActions::OnInteracting},
    {"Drop", &IGameControlsActions::OnDrop},
    {"ChangeWeapons", &IGameControlsActions::OnChangeWeapons},
    {"Pause", &IGameControlsActions::OnPause},
    {"Movement", &IGameControlsActions::OnMovement},
};

}  // namespace

GameControlsActions::GameControlsActions(ActionMap& map) : map(map) {
    // Looks each action up by name once, so the accessors need only an index. Crouching is the
    // fifth row and so becomes actions[4].
    for (const ActionEntry& entry : actionTable) {
        actions.push_back(&map.Action(entry.name));
    }
}

void GameControlsActions::AddCallbacks(Ref<IGameControlsActions> listener) {
    const auto isListener = [listener](const Subscription& known) { return known.listener == listener; };
    // Without the check for a known listener, adding it twice would call its methods twice for
    // each event.
    if (!listener || std::ranges::any_of(subscriptions, isListener)) {
        return;
    }
    // The events are given this very object as the owner of the handlers, so it must not move. A
    // list keeps its elements in place when others are added or removed, which a vector would not.
    Subscription& subscription = subscriptions.emplace_back();
    subscription.listener = listener;
    for (const ActionEntry& entry : actionTable) {
        // The handler pointer and the reference are copied into the closure, which outlives this
        // loop.
        const auto notify = [listener, handler = entry.handler](const InputAction& action) {
            // The listener can be gone while its Subscription is still in the list, and the event
            // then passes without a call.
            if (listener) {
                std::invoke(handler, *listener, action);
            }
        };
        InputAction& action = map.Action(entry.name);
        // All three events lead to the same method, so a listener must tell from the action which
        // phase it is in. With 14 actions that makes 42 handlers for each listener.
        for (auto* event : {&action.started, &action.performed, &action.cancelled}) {
            event->Subscribe(subscription, notify);
        }
    }
}

void GameControlsActions::RemoveCallbacks(Ref<IGameControlsActions> listener) {
    // Erasing the Subscription ends its handlers as well, so no event has to be unsubscribed one
    // by one. A listener that was never added changes nothing.
    subscriptions.remove_if([listener](const Subscription& known) { return known.listener == listener; });
}

void GameControlsActions::SetCallbacks(Ref<IGameControlsActions> listener) {
    // Drops every listener, not only an earlier copy of this one. A null listener therefore leaves
    // the list empty.
    subscriptions.clear();
    AddCallbacks(listener);
}

// The asset has to exist before its map can be wrapped. Members are initialised in the order of
// their declaration, whatever the order written here.
PlayerActions::PlayerActions()
    : actionAsset(std::make_unique<ActionAsset>(actionsJson, "PlayerActions")),
      gameControls(std::make_unique<GameControlsActions>(actionAsset->Map("GameControls"))) {}

void PlayerActions::Dispose() {
    // The wrapper goes first, because it holds a reference and pointers into the asset.
    gameControls.reset();
    actionAsset.reset();
}

// Searches by name only on the first call and keeps the index in the caller's member. The name
// must be one of the schemes in the JSON, as the result is used as an index without a check.
const ControlScheme& PlayerActions::Scheme(int& index, std::string_view name) const {
    if (index == -1) {
        index = asset().FindControlScheme(name);
    }
    return controlSchemes()[index];
}

}  // namespace driftline::fennic

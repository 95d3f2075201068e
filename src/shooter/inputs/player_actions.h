/*
 * Typed access to the shooter's input actions, in two layers. PlayerActions owns the asset and
 * mostly forwards to it, while GameControlsActions refers to one map in that asset and offers its
 * actions by name. Code can poll an action through its accessor, subscribe to its events, or
 * implement the listener interface and hear of all the actions. The wrapper depends on the asset
 * throughout, so references taken from either must not be used after Dispose.
 */
#pragma once

#include "engine/input/action_asset.h"

namespace driftline::fennic {

/// Hears of the start, the performance and the cancelling of every action.
class IGameControlsActions {
public:
    // A method here is called only if it has a row in actionTable, so a new action needs both.
    virtual void OnJumping(const InputAction& action) = 0;
    virtual void OnDashing(const InputAction& action) = 0;
    virtual void OnReloading(const InputAction& action) = 0;
    virtual void OnMelee(const InputAction& action) = 0;
    virtual void OnCrouching(const InputAction& action) = 0;
    virtual void OnSprinting(const InputAction& action) = 0;
    virtual void OnFiring(const InputAction& action) = 0;
    virtual void OnScrolling(const InputAction& action) = 0;
    virtual void OnAiming(const InputAction& action) = 0;
    virtual void OnInteracting(const InputAction& action) = 0;
    virtual void OnDrop(const InputAction& action) = 0;
    virtual void OnChangeWeapons(const InputAction& action) = 0;
    virtual void OnPause(const InputAction& action) = 0;
    virtual void OnMovement(const InputAction& action) = 0;

protected:
    // Protected and not virtual: a listener cannot be deleted through this interface, only as its
    // own type.
    ~IGameControlsActions() = default;
};

/// The map "GameControls", action by action.
class GameControlsActions {
public:
    // Keeps a reference to the map, which must outlive this object.
    explicit GameControlsActions(ActionMap& map);

    // The indexes are the row numbers of actionTable. A row inserted after Jumping would make
    // Dashing() return the new action and shift all that follow, so a new row belongs at the end
    // or the numbers must change with it.
    InputAction& Jumping() const { return *actions[0]; }
    InputAction& Dashing() const { return *actions[1]; }
    InputAction& Reloading() const { return *actions[2]; }
    InputAction& Melee() const { return *actions[3]; }
    InputAction& Crouching() const { return *actions[4]; }
    InputAction& Sprinting() const { return *actions[5]; }
    InputAction& Firing() const { return *actions[6]; }
    InputAction& Scrolling() const { return *actions[7]; }
    InputAction& Aiming() const { return *actions[8]; }
    InputAction& Interacting() const { return *actions[9]; }
    InputAction& Drop() const { return *actions[10]; }
    InputAction& ChangeWeapons() const { return *actions[11]; }
    InputAction& Pause() const { return *actions[12]; }
    InputAction& Movement() const { return *actions[13]; }

    ActionMap& Get() const { return map; }
    // Lets this object be passed wherever an ActionMap is expected.
    operator ActionMap&() const { return map; }
    // Acts on the map itself, so it switches the actions for everyone who shares it.
    void Enable() const { map.Enable(); }
    void Disable() const { map.Disable(); }
    bool enabled() const { return map.IsEnabled(); }

    /// A listener is also Tracked, as every component is. One that is null or already there is ignored.
    void AddCallbacks(Ref<IGameControlsActions> listener);
    void RemoveCallbacks(Ref<IGameControlsActions> listener);
    // Replaces all the present listeners with this one.
    void SetCallbacks(Ref<IGameControlsActions> listener);

private:
    /// Owns the handlers of one listener, which end with it.
    struct Subscription : Tracked {
        // Tells whose handlers these are, for the search when a listener is added or removed.
        Ref<IGameControlsActions> listener;
    };

    ActionMap& map;
    // Not owned; the actions belong to the map.
    std::vector<InputAction*> actions;
    // A list, since the events know each Subscription by its place in memory.
    std::list<Subscription> subscriptions;
};

/// The shooter's actions and their bindings. After Dispose nothing else may be asked of it.
class PlayerActions {
public:
    PlayerActions();

    void Dispose();

    ActionAsset& asset() const { return *actionAsset; }
    GameControlsActions& GameControls() { return *gameControls; }
    // Not const, because the first call stores the index it has found.
    const ControlScheme& KeyboardScheme() { return Scheme(keyboardSchemeIndex, "Keyboard"); }
    const ControlScheme& ControllerScheme() { return Scheme(controllerSchemeIndex, "Controller"); }

    // Hands out the asset's own string, so writing to it changes the asset directly.
    std::string& bindingMask() const { return asset().bindingMask; }
    std::vector<std::string>& devices() const { return asset().devices; }
    const std::vector<ControlScheme>& controlSchemes() const { return asset().controlSchemes; }
    // The vector is the caller's own.
    std::vector<const ActionBinding*> bindings() const { return asset().Bindings(); }
    std::vector<InputAction*> Actions() const { return asset().Actions(); }
    bool Contains(const InputAction& action) const { return asset().Contains(action); }
    InputAction* FindAction(std::string_view name) const { return asset().FindAction(name); }
    InputAction* FindBinding(std::string_view path) const { return asset().FindBinding(path); }
    // Reaches the whole asset, while GameControls().Enable() reaches its one map.
    void Enable() const { asset().Enable(); }
    void Disable() const { asset().Disable(); }

private:
    const ControlScheme& Scheme(int& index, std::string_view name) const;

    // Declared before gameControls so that it is built first and destroyed last.
    std::unique_ptr<ActionAsset> actionAsset;
    std::unique_ptr<GameControlsActions> gameControls;
    // -1 until the scheme is first asked for.
    int keyboardSchemeIndex = -1;
    int controllerSchemeIndex = -1;
};

}  // namespace driftline::fennic

/*
 * Input reaches the static values in two ways: callbacks note presses as they happen, and OnFrame
 * polls the actions for whatever is held. OnCreate must have set the shared actions before
 * OnEnable subscribes to them. OnFrame consumes the noted presses and fills the values once a
 * player is found, and AfterFrame ends the dash and reads the movement again. Because the values
 * are static, they belong to the run and not to one instance.
 */
#include "shooter/inputs/input_manager.h"

#include "engine/input/input.h"
#include "engine/scene/keep_first.h"
#include "engine/scene/scenes.h"
#include "shooter/inputs/player_actions.h"
#include "shooter/managers/pause_menu.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_state/player_states.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

bool IsHeld(const InputAction& action) {
    return action.Value() > 0.0f;
}

/// A stance either follows its action or flips at each press.
void FollowStance(bool& stance, const InputAction& action, bool flips, bool& pressed) {
    // When holding, the stance is copied from the action every frame. When flipping, the exchange
    // consumes the press, so a key held for ten frames flips the stance once.
    if (!flips) {
        stance = IsHeld(action);
    } else if (std::exchange(pressed, false)) {
        stance = !stance;
    }
}

// The handlers keep a reference to the flag, so it must live as long as the subscription.
// Subscribing under the owner lets OnDisable end them all by owner.
void TrackPress(Component& owner, InputAction& action, bool& pressed) {
    action.started.Subscribe(owner, [&pressed] { pressed = true; });
    action.cancelled.Subscribe(owner, [&pressed] { pressed = false; });
}

}  // namespace

// The sensitivities are only starting values, which CopyLookSettings replaces once there is a
// player. Clearing inputActions makes the next OnCreate do the set-up again.
void InputManager::ResetValues() {
    x = y = mousex = mousey = controllerx = controllery = scrolling = 0.0f;
    shooting = reloading = melee = interacting = dropping = false;
    crouching = crouchingDown = sprinting = aiming = jumping = dashing = false;
    nextweapon = previousweapon = inspecting = pausing = invertedAxis = false;
    sensitivity_x = sensitivity_y = 50.0f;
    controllerSensitivityX = controllerSensitivityY = 30.0f;
    aimingSensitivityMultiplier = 0.5f;
    inputActions = nullptr;
}

GameControlsActions& InputManager::Controls() {
    // Valid only after OnCreate has set inputActions.
    return inputActions->GameControls();
}

void InputManager::OnCreate() {
    shooting = false;
    if (inputActions == nullptr) {
        // Must come before the assignment below, since it sets inputActions to null.
        ResetValues();
        inputActions = &PerRun<PlayerActions>();
        AtEndOfRun(ResetValues);
    }
    KeepFirst(inputManager, *this);
}

void InputManager::OnEnable() {
    TrackPress(*this, Controls().Crouching(), toggleCrouching);
    TrackPress(*this, Controls().Sprinting(), toggleSprinting);
    TrackPress(*this, Controls().Aiming(), toggleAiming);
    TrackPress(*this, Controls().Dashing(), dashing);
    Controls().Jumping().started.Subscribe(*this, [this] { jumpPressed = true; });
    Controls().Pause().started.Subscribe(*this, PauseMenu::TogglePause);
    Scenes::OnActiveSceneChanged.Subscribe(*this, RestartMap);
    Controls().Enable();
}

void InputManager::OnDisable() {
    Controls().Disable();
    // Goes through every action, so a started or cancelled handler added in OnEnable needs no line
    // of its own here.
    for (InputAction* action : inputActions->Actions()) {
        action->started.Unsubscribe(*this);
        action->cancelled.Unsubscribe(*this);
    }
    Scenes::OnActiveSceneChanged.Unsubscribe(*this);
}

void InputManager::RestartMap() {
    Controls().Disable();
    Controls().Enable();
}

void InputManager::OnFrame() {
    // Physics steps come between a press and its frame; a jump set any earlier would be cleared unseen.
    if (std::exchange(jumpPressed, false)) {
        StartRoutine(HoldJump());
    }
    // This object outlives its scene and the player may not, so the lookup is repeated whenever
    // the reference is empty.
    if (!player && PlayerStates::instance() != nullptr) {
        player = PlayerStates::instance()->Get<PlayerMovement>();
    }
    // Without a player the polled values keep what they last held.
    if (!player) {
        return;
    }
    CopyLookSettings();
    ReadLookDevices();
    ReadMovement();
    ReadButtons();
    ReadStances();
}

void InputManager::AfterFrame() {
    // A dash lasts one frame even while the button stays down, because only a new press sets it
    // again.
    dashing = false;
    // The wall run must see the keys as they are, not as the speed limit has left them.
    if (player) {
        // Overwrites whatever the movement code has cleared in x and y during the frame.
        ReadMovement();
    }
}

Routine InputManager::HoldJump() {
    jumping = true;
    // Waiting for a physics step rather than a frame lets that step see the jump even when several
    // frames pass before it.
    co_await NextPhysicsStep{};
    jumping = false;
}

void InputManager::CopyLookSettings() const {
    sensitivity_x = player->sensitivityX;
    sensitivity_y = player->sensitivityY;
    controllerSensitivityX = player->controllerSensitivityX;
    controllerSensitivityY = player->controllerSensitivityY;
    aimingSensitivityMultiplier = player->aimingSensitivityMultiplier;
}

void InputManager::ReadLookDevices() {
    if (Input().mousePresent) {
        mousex = Input().Mouse().delta.x;
        mousey = Input().Mouse().delta.y;
    }
    if (const GamepadState* pad = Input().Gamepad()) {
        controllerx = pad->RightStick().x;
        controllery = -pad->RightStick().y;
    }
}

void InputManager::ReadMovement() {
    x = Controls().Movement().Vector().x;
    y = Controls().Movement().Vector().y;
}

void InputManager::ReadButtons() {
    reloading = IsHeld(Controls().Reloading());
    melee = IsHeld(Controls().Melee());
    shooting = IsHeld(Controls().Firing());
    interacting = IsHeld(Controls().Interacting());
    dropping = IsHeld(Controls().Drop());
    // Wheel and bumpers share one value: the left bumper pulls it down and the right one pushes it
    // up, like the two directions of the wheel.
    scrolling = Controls().Scrolling().Vector().y + Controls().ChangeWeapons().Value();
}

void InputManager::ReadStances() {
    // Aiming flips only while there is a weapon to aim. Otherwise it follows the button, even with
    // alternateAiming set. The player's weapon controller must be set before this runs.
    const bool aimFlips = player->weapon->alternateAiming && player->weapon->weapon;
    FollowStance(crouching, Controls().Crouching(), player->alternateCrouch, toggleCrouching);
    FollowStance(sprinting, Controls().Sprinting(), player->alternateSprint, toggleSprinting);
    FollowStance(aiming, Controls().Aiming(), aimFlips, toggleAiming);
    crouchingDown = crouching;
}

}  // namespace driftline::fennic

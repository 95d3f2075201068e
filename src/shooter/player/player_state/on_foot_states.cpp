/*
 * Chooses, while the player is on foot, between carrying on and handing over to another state. The
 * default, jump and crouch states run the movement's operations and share one set of checks, which
 * compare input with the player's condition and switch at once. A check does not end its caller,
 * so the order of calls inside each CheckSwitchState sets which request prevails.
 */
#include "shooter/player/player_state/on_foot_states.h"

#include "engine/physics/physics.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr float headroomToStand = 5.5f;
constexpr float duckingSpeedFactor = 1.5f;
constexpr float fullHeightTolerance = 1e-5f;

}  // namespace

PlayerOnFootState::PlayerOnFootState(PlayerStates& context, PlayerStateFactory& factory)
    : PlayerBaseState(context, factory), player(context.Get<PlayerMovement>()) {}

bool PlayerOnFootState::IsControllable() const {
    return player->stats->controllable;
}

// A wall run stands in for both footing and CanJump, but ReadyToJump still applies. In the air a
// jump must be left and maxJumps must exceed 1, so a player limited to one jump cannot save it for
// a fall.
void PlayerOnFootState::JumpIfAsked(bool hasFooting) {
    const bool hasAirJump = player->jumpCount > 0 && player->maxJumps > 1;
    const bool canPushOff = player->wallRunning || (player->CanJump() && (hasFooting || hasAirJump));
    if (InputManager::jumping && player->ReadyToJump() && canPushOff) {
        SwitchState(_factory.Jump());
    }
}

void PlayerOnFootState::CrouchIfAsked(bool hasFooting) {
    if (InputManager::crouchingDown && !player->wallRunning &&
        (hasFooting || player->allowCrouchWhileJumping)) {
        SwitchState(_factory.Crouch());
    }
}

void PlayerOnFootState::DashIfAsked() {
    if (player->canDash && InputManager::dashing && (player->infiniteDashes || player->currentDashes > 0)) {
        SwitchState(_factory.Dash());
    }
}

void PlayerOnFootState::DieIfOutOfHealth() {
    if (player->stats->health <= 0.0f) {
        SwitchState(_factory.Die());
    }
}

bool PlayerOnFootState::TryStandingUp() {
    // The headroom is measured only while the input is released. canUnCrouch starts false in a new
    // state, so an input held from the beginning keeps the player down.
    if (!InputManager::crouching) {
        canUnCrouch =
            !Physics::Raycast(_ctx.Object().Position(), Vec3::up, headroomToStand, player->weapon->hitLayer);
    }
    if (canUnCrouch) {
        player->events.OnStopCrouch.Raise();
        player->StopCrouch();
    }
    return canUnCrouch;
}

void PlayerDefaultState::UpdateState() {
    if (InputManager::HasMovement()) {
        player->events.OnMove.Raise();
    }
    player->Movement(IsControllable());
    // Movement has already run and was told that control is missing. Everything after it, the
    // state checks included, waits until control returns.
    if (!IsControllable()) {
        return;
    }
    player->Look();
    player->FootSteps();
    player->HandleVelocities();
    player->HandleCoyoteJump();
    CheckSwitchState();
    TryStandingUp();
}

// A dash and a crouch asked for on the ground in the same frame end in the crouch, as its check
// comes later.
void PlayerDefaultState::CheckSwitchState() {
    DieIfOutOfHealth();
    JumpIfAsked(player->grounded || player->canCoyote);
    DashIfAsked();
    CrouchIfAsked(player->grounded);
}

// The jump itself happens on entry. Jumping again in the air therefore switches to a new jump
// state instead of repeating anything in UpdateState.
void PlayerJumpState::EnterState() {
    player->events.OnJump.Raise();
    player->Jump();
}

void PlayerJumpState::UpdateState() {
    CheckSwitchState();
    player->Movement(IsControllable());
    player->Look();
    TryStandingUp();
}

void PlayerJumpState::CheckSwitchState() {
    JumpIfAsked(player->grounded);
    DieIfOutOfHealth();
    if (player->grounded || player->wallRunning) {
        SwitchState(_factory.Default());
    }
    // Follows the landing check, so a dash pressed on the landing frame overrides the return to
    // the default state.
    DashIfAsked();
    // Passing false leaves allowCrouchWhileJumping as the sole way to crouch from here, even on
    // the frame of landing.
    CrouchIfAsked(false);
}

void PlayerCrouchState::EnterState() {
    player->events.OnCrouch.Raise();
    player->StartCrouch();
}

void PlayerCrouchState::UpdateState() {
    if (InputManager::crouching) {
        SceneObject& body = _ctx.Object();
        // The largest change of scale this frame: a transition speed of 2 and a frame of 0.02
        // seconds give 2 * 0.02 * 1.5 = 0.06.
        const float change = Time::Delta() * player->crouchTransitionSpeed * duckingSpeedFactor;
        body.SetLocalScale(MoveToward(body.LocalScale(), player->crouchScale, change));
    }
    CheckSwitchState();
    player->Look();
}

// Movement runs in the fixed step here, whereas the default and jump states call it from
// UpdateState.
void PlayerCrouchState::FixedUpdateState() {
    player->Movement(IsControllable());
    player->FootSteps();
    player->HandleSpeedLines();
}

void PlayerCrouchState::CheckSwitchState() {
    if (player->canJumpWhileCrouching) {
        JumpIfAsked(player->grounded);
    }
    DieIfOutOfHealth();
    DashIfAsked();
    // The crouch lasts through the whole rise: headroom alone is not enough, the scale must be
    // back too. The tolerance absorbs rounding that an exact comparison would trip over.
    if (TryStandingUp() &&
        Distance(_ctx.Object().LocalScale(), player->PlayerScale()) <= fullHeightTolerance) {
        SwitchState(_factory.Default());
    }
}

}  // namespace driftline::fennic

/*
 * Runs a dash from its cost to its end. Entering marks the player as dashing and, unless dashes
 * are infinite, spends one and calls RegainDash. Each update pushes the body and counts down, then
 * asks for the default state; leaving clears the flag.
 */
#include "shooter/player/player_state/dash_state.h"

#include "shooter/movement/player_movement.h"

namespace driftline::fennic {

PlayerDashState::PlayerDashState(PlayerStates& context, PlayerStateFactory& factory, Vec3 input)
    : PlayerBaseState(context, factory), input(input) {}

void PlayerDashState::EnterState() {
    player = _ctx.Get<PlayerMovement>();
    rb = player->rb;
    onDashNoInfinite = Bind(player, [this] { player->RegainDash(_ctx, {}); });
    dashTimer = player->dashDuration;
    player->dashing = true;
    rb->useGravity = true;
    player->events.OnStartDash.Raise();
    if (!player->infiniteDashes) {
        --player->currentDashes;
        onDashNoInfinite();
    }
}

void PlayerDashState::UpdateState() {
    player->events.OnDashing.Raise();
    // Scaling by frame time keeps the total push nearly independent of frame rate: a force of 100
    // over 0.2 seconds adds up to about 20.
    rb->AddForce(Direction() * player->dashForce * Time::Delta(), ForceMode::Impulse);
    CheckSwitchState();
}

void PlayerDashState::CheckSwitchState() {
    dashTimer -= Time::Delta();
    // Clearing player->dashing from elsewhere also ends the dash early.
    if (dashTimer <= timeTolerance || !player->dashing) {
        SwitchState(_factory.Default());
    }
}

void PlayerDashState::ExitState() {
    player->events.OnEndDash.Raise();
    player->dashing = false;
    rb->useGravity = true;
}

Vec3 PlayerDashState::Direction() const {
    const SceneObject& view = *player->playerCam;
    if (player->dashMethod == DashMethod::Free) {
        return view.Forward();
    }
    if (player->dashMethod == DashMethod::InputBased && input != Vec3::zero) {
        // Flattened and normalized again, so looking steeply up or down neither tilts nor weakens
        // the push. Zero input falls through to the orientation's forward.
        const Vec3 ahead = view.Forward().WithY(0.0f).Normalized();
        const Vec3 side = view.Right().WithY(0.0f).Normalized();
        return ahead * input.z + side * input.x;
    }
    return player->orientation->Forward();
}

}  // namespace driftline::fennic

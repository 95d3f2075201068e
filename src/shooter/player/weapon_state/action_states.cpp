/*
 * Runs the weapon while it fires, reloads or strikes: entering or leaving a state starts the
 * action on the controller, and the update watches for its end. A shot goes off in ExitState, so
 * SwitchState calls Shoot before a reload that follows is entered. The old state's update runs on
 * after a switch, which works because the state machine holds a copy of the state for the length
 * of the call.
 */
#include "shooter/player/weapon_state/action_states.h"

#include "shooter/inputs/input_manager.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {

WeaponHandlingState::WeaponHandlingState(WeaponStates& context, WeaponStateFactory& factory)
    : WeaponBaseState(context, factory), controller(context.Get<WeaponController>()) {}

bool WeaponHandlingState::IsControllable() const {
    return _ctx.Get<PlayerStats>()->controllable;
}

void WeaponHandlingState::CheckAim() {
    if (InputManager::aiming && controller->weapon && controller->weapon->allowAim) {
        controller->Aim();
    } else {
        controller->StopAim();
    }
}

void WeaponShootingState::UpdateState() {
    CheckSwitchState();
    if (IsControllable()) {
        CheckAim();
    }
}

void WeaponShootingState::CheckSwitchState() {
    const bool canReload = controller->weapon && !controller->weapon->infiniteBullets;
    const bool reloads = canReload && InputManager::reloading && IsControllable();
    SwitchState(reloads ? _factory.Reload() : _factory.Default());
}

void WeaponShootingState::ExitState() {
    // The weapon may have been dropped since the trigger was pulled.
    if (controller->weapon) {
        controller->Shoot();
    }
}

void WeaponReloadState::EnterState() {
    controller->StartReload();
}

void WeaponReloadState::UpdateState() {
    CheckSwitchState();
    // An aim can be kept or dropped during a reload but not begun, since Aim is not called here.
    if (IsControllable() && !InputManager::aiming) {
        controller->StopAim();
    }
}

void WeaponReloadState::CheckSwitchState() {
    if (!controller->Reloading()) {
        SwitchState(_factory.Default());
    }
}

void MeleeState::EnterState() {
    controller->SecondaryMeleeAttack();
}

void MeleeState::UpdateState() {
    timer += Time::Delta();
    CheckSwitchState();
}

void MeleeState::CheckSwitchState() {
    // The time includes the delay before the blow: with a meleeDelay of 0.2 and a meleeDuration of
    // 0.5, the state ends once the timer reaches 0.7.
    if (timer >= controller->meleeDuration + controller->meleeDelay) {
        SwitchState(_factory.Default());
    }
}

void MeleeState::ExitState() {
    controller->FinishMelee();
}

}  // namespace driftline::fennic

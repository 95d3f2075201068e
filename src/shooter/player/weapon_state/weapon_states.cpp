/*
 * Makes a new state object at each call, so a charge or a melee timer starts from zero. The states
 * keep references to the machine and to this factory, which the machine owns, so they must not
 * outlive it.
 */
#include "shooter/player/weapon_state/weapon_states.h"

#include "shooter/player/weapon_state/action_states.h"
#include "shooter/player/weapon_state/default_state.h"

namespace driftline::fennic {

WeaponBaseState::Ptr WeaponStateFactory::Default() {
    return std::make_shared<WeaponDefaultState>(_context, *this);
}

WeaponBaseState::Ptr WeaponStateFactory::Shoot() {
    return std::make_shared<WeaponShootingState>(_context, *this);
}

WeaponBaseState::Ptr WeaponStateFactory::Reload() {
    return std::make_shared<WeaponReloadState>(_context, *this);
}

WeaponBaseState::Ptr WeaponStateFactory::Melee() {
    return std::make_shared<MeleeState>(_context, *this);
}

}  // namespace driftline::fennic

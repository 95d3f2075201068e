#pragma once

#include "shooter/player/state_machine.h"

namespace driftline::fennic {

class WeaponStates;
class WeaponStateFactory;
using WeaponBaseState = BaseState<WeaponStates, WeaponStateFactory>;

class WeaponStateFactory {
public:
    explicit WeaponStateFactory(WeaponStates& context) : _context(context) {}

    WeaponBaseState::Ptr Default();
    WeaponBaseState::Ptr Shoot();
    WeaponBaseState::Ptr Reload();
    WeaponBaseState::Ptr Melee();

private:
    WeaponStates& _context;
};

/// Turns the input into the actions of the weapon controller on the same object.
class WeaponStates : public StateMachine<WeaponStates, WeaponStateFactory> {};

}  // namespace driftline::fennic

#pragma once

#include "shooter/player/weapon_state/weapon_states.h"

namespace driftline::fennic {

class WeaponController;

/// What every weapon state asks of the player.
class WeaponHandlingState : public WeaponBaseState {
public:
    WeaponHandlingState(WeaponStates& context, WeaponStateFactory& factory);

protected:
    bool IsControllable() const;
    /// Also ends the aim that an earlier weapon began, when the one in hand has no sights or there is none.
    void CheckAim();

    Ref<WeaponController> controller;
};

/// Lasts one update, and fires as it ends.
class WeaponShootingState : public WeaponHandlingState {
public:
    using WeaponHandlingState::WeaponHandlingState;

    void UpdateState() override;
    void ExitState() override;
    void CheckSwitchState() override;
};

class WeaponReloadState : public WeaponHandlingState {
public:
    using WeaponHandlingState::WeaponHandlingState;

    void EnterState() override;
    void UpdateState() override;
    void CheckSwitchState() override;
};

/// The quick strike that needs no weapon.
class MeleeState : public WeaponHandlingState {
public:
    using WeaponHandlingState::WeaponHandlingState;

    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckSwitchState() override;

private:
    float timer = 0.0f;
};

}  // namespace driftline::fennic

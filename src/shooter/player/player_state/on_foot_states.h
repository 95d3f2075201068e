#pragma once

#include "shooter/player/player_state/player_states.h"

namespace driftline::fennic {

class PlayerMovement;

/// What the default, jump and crouch states ask alike. Their checks are not exclusive: each that holds
/// switches at once, and the last one stays current.
class PlayerOnFootState : public PlayerBaseState {
public:
    PlayerOnFootState(PlayerStates& context, PlayerStateFactory& factory);

protected:
    bool IsControllable() const;
    void JumpIfAsked(bool hasFooting);
    void CrouchIfAsked(bool hasFooting);
    void DashIfAsked();
    void DieIfOutOfHealth();
    /// One step back toward full height; false while the player must or wants to stay down.
    bool TryStandingUp();

    Ref<PlayerMovement> player;
    bool canUnCrouch = false;
};

/// Standing, walking and running, and most of the time in the air.
class PlayerDefaultState : public PlayerOnFootState {
public:
    using PlayerOnFootState::PlayerOnFootState;

    void UpdateState() override;
    void CheckSwitchState() override;
};

class PlayerJumpState : public PlayerOnFootState {
public:
    using PlayerOnFootState::PlayerOnFootState;

    void EnterState() override;
    void UpdateState() override;
    void CheckSwitchState() override;
};

/// Crouching and sliding.
class PlayerCrouchState : public PlayerOnFootState {
public:
    using PlayerOnFootState::PlayerOnFootState;

    void EnterState() override;
    void UpdateState() override;
    void FixedUpdateState() override;
    void CheckSwitchState() override;
};

}  // namespace driftline::fennic

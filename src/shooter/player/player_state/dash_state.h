#pragma once

#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "shooter/player/player_state/player_states.h"

namespace driftline::fennic {

class PlayerMovement;

/// A short burst of speed, during which the player neither looks nor steers.
class PlayerDashState : public PlayerBaseState {
public:
    PlayerDashState(PlayerStates& context, PlayerStateFactory& factory, Vec3 input);

    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void CheckSwitchState() override;

private:
    Vec3 Direction() const;

    Ref<PlayerMovement> player;
    Ref<RigidBody> rb;
    float dashTimer = 0.0f;
    Vec3 input;  ///< The movement input at the start: x right, z forward.
    Handler<> onDashNoInfinite;
};

}  // namespace driftline::fennic

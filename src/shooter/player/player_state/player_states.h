#pragma once

#include "shooter/player/state_machine.h"

namespace driftline::fennic {

class PlayerStates;
class PlayerStateFactory;
using PlayerBaseState = BaseState<PlayerStates, PlayerStateFactory>;

class PlayerStateFactory {
public:
    explicit PlayerStateFactory(PlayerStates& context) : _context(context) {}

    PlayerBaseState::Ptr Default();
    PlayerBaseState::Ptr Jump();
    PlayerBaseState::Ptr Crouch();
    PlayerBaseState::Ptr Dash();
    PlayerBaseState::Ptr Die();

private:
    PlayerStates& _context;
};

/// Decides which of the movement's operations run. Its object also carries the movement, the stats and the
/// weapon controller.
class PlayerStates : public StateMachine<PlayerStates, PlayerStateFactory> {};

}  // namespace driftline::fennic

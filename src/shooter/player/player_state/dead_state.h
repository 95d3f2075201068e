#pragma once

#include "shooter/player/player_state/player_states.h"

namespace driftline::fennic {

/// Final: only reloading the scene brings the player back.
class PlayerDeadState : public PlayerBaseState {
public:
    using PlayerBaseState::PlayerBaseState;

    void EnterState() override;
    void ExitState() override;
};

}  // namespace driftline::fennic

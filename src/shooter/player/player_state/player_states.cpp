/*
 * Builds a new state object for each request, all sharing one context and this factory. Whatever a
 * state keeps, such as the dash timer or canUnCrouch, starts afresh with every switch.
 */
#include "shooter/player/player_state/player_states.h"

#include "shooter/inputs/input_manager.h"
#include "shooter/player/player_state/dash_state.h"
#include "shooter/player/player_state/dead_state.h"
#include "shooter/player/player_state/on_foot_states.h"

namespace driftline::fennic {

PlayerBaseState::Ptr PlayerStateFactory::Default() {
    return std::make_shared<PlayerDefaultState>(_context, *this);
}

PlayerBaseState::Ptr PlayerStateFactory::Jump() {
    return std::make_shared<PlayerJumpState>(_context, *this);
}

PlayerBaseState::Ptr PlayerStateFactory::Crouch() {
    return std::make_shared<PlayerCrouchState>(_context, *this);
}

// Input is sampled at the request, with y becoming z, so later steering does not alter the stored
// input.
PlayerBaseState::Ptr PlayerStateFactory::Dash() {
    return std::make_shared<PlayerDashState>(_context, *this, Vec3{InputManager::x, 0.0f, InputManager::y});
}

PlayerBaseState::Ptr PlayerStateFactory::Die() {
    return std::make_shared<PlayerDeadState>(_context, *this);
}

}  // namespace driftline::fennic

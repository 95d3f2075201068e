/*
 * Takes control away and makes the body kinematic, so forces stop moving it; leaving undoes the
 * kinematic part but does not give control back.
 */
#include "shooter/player/player_state/dead_state.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "shooter/player/player_stats.h"

namespace driftline::fennic {

void PlayerDeadState::EnterState() {
    Log::Info("Dead");
    _ctx.Get<PlayerStats>()->LoseControl();
    _ctx.Get<RigidBody>()->isKinematic = true;
}

void PlayerDeadState::ExitState() {
    _ctx.Get<RigidBody>()->isKinematic = false;
}

}  // namespace driftline::fennic

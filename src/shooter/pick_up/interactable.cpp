/*
 * Supplies the default for usable objects: startup finds the player and clears the flag, and
 * Interact just logs.
 */
#include "shooter/pick_up/interactable.h"

#include "engine/core/log.h"
#include "shooter/managers/utilities.h"

namespace driftline::fennic {

void Interactable::OnFirstFrame() {
    player = FindPlayer();
    interactable = false;
}

void Interactable::Interact() {
    Log::Info("Interacted with{}", Object().Name());
}

}  // namespace driftline::fennic

/*
 * Holds small independent behaviours for a level: restarting, toggling a panel, letting the player
 * through and facing the player.
 */
#include "shooter/extra/level_helpers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "shooter/conventions.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/managers/utilities.h"

namespace driftline::fennic {

void DeathRestart::OnFrame() {
    if (InputManager::reloading) {
        Scenes::Load(Scenes::ActiveIndex());
    }
}

void ShowAndHide::OnFrame() {
    input = Input().Keyboard().IsHeld(Key::Q);
    // Reacts to the press, not the hold: Q held for 30 frames toggles the panel once.
    if (input && !holding) {
        panel->SetActive(!panel->IsActiveSelf());
    }
    holding = input;
}

void IgnoreCollision::OnContactBegin(const Collision& collision) {
    if (collision.Object().HasTag(tags::player)) {
        // Covers this pair of colliders alone.
        Physics::IgnoreCollision(*collision.collider, *collision.ownCollider);
    }
}

void LookAt::OnFirstFrame() {
    Player = FindPlayer();
}

void LookAt::OnFrame() {
    if (Player) {
        // Aiming at the object's own height keeps the turn level.
        Object().LookAt(Player->Position().WithY(Object().Position().y));
    }
}

}  // namespace driftline::fennic

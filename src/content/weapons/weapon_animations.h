#pragma once

#include "content/weapons/weapon_models.h"
#include "engine/animation/animator_controller.h"

namespace driftline {

/// For a held weapon whose parts are named "Action" and "Magazine". It answers to the booleans "unholster",
/// "shooting" and "reloading".
AnimatorControllerPtr WeaponAnimations(WeaponShape shape, float reloadSeconds);

/// Lowers the weapon on "hit" and raises it again on "finished".
AnimatorControllerPtr HolsterAnimations();
AnimationClipPtr PunchClip();

/// A state that plays once and then gives way to the first state.
void AddOneShot(AnimatorController& controller, AnimationClipPtr clip);

}  // namespace driftline

#pragma once

#include "shooter/weapons/weapon_definition.h"

namespace driftline {

/// What a dropped weapon becomes. It has no weapon until it is given one.
Template WeaponPickUp();
SceneObject& PlaceWeapon(fennic::WeaponPtr weapon, Vec3 position);
Template AmmoBox();

// These stand on the ground at their position.
Template HealthpackPad();
Template DamageBoost();
Template HealBoost();

}  // namespace driftline

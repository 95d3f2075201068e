#pragma once

#include "shooter/weapons/weapon_definition.h"

namespace driftline {

/// The weapon of assets/weapons/<name>.json, which states what differs from base.json. Loaded once a run.
fennic::WeaponPtr LoadWeapon(std::string_view name);
std::vector<fennic::WeaponPtr> AllWeapons();

}  // namespace driftline

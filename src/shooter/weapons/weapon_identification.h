#pragma once

#include "shooter/weapons/weapon_definition.h"

namespace driftline::fennic {

/// One weapon that the player owns, with its own ammunition.
class WeaponIdentification : public Component {
public:
    WeaponPtr weapon;
    std::vector<Ref<SceneObject>> FirePoint;
    int totalMagazines = 0;
    int magazineSize = 0;
    int bulletsLeftInMagazine = 0;  ///< Below 0 when several fire points spent the last bullet.
    int totalBullets = 0;           ///< The reserve.

    /// Fills the magazine, as far as a limited reserve allows.
    void Refill();

private:
    void OnFirstFrame() override;
};

}  // namespace driftline::fennic

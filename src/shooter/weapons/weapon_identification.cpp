/*
 * Prepares one owned weapon's magazine data and animator, and refills its magazine.
 */
#include "shooter/weapons/weapon_identification.h"

#include "engine/animation/animator.h"

namespace driftline::fennic {

void WeaponIdentification::OnFirstFrame() {
    totalMagazines = weapon->totalMagazines;
    magazineSize = weapon->magazineSize;
    if (auto* animator = GetInChildren<Animator>()) {
        // Weapons that are not selected are deactivated, and the animator should keep its state
        // meanwhile.
        animator->keepStateWhileInactive = true;
    }
}

void WeaponIdentification::Refill() {
    if (!weapon->limitedMagazines) {
        bulletsLeftInMagazine = weapon->magazineSize;
        return;
    }
    // With 12 of 30 loaded and 10 in reserve, this takes 10, leaving 22 and 0.
    const int taken = std::min(weapon->magazineSize - bulletsLeftInMagazine, totalBullets);
    bulletsLeftInMagazine += taken;
    totalBullets -= taken;
}

}  // namespace driftline::fennic

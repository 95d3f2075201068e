#pragma once

#include "shooter/pick_up/pickeable.h"
#include "shooter/weapons/weapon_definition.h"

namespace driftline::fennic {

class WeaponController;

/// A weapon that lies in the level with its ammunition. With no slot free it is swapped for the one in hand.
class WeaponPickeable : public Pickeable {
public:
    WeaponPtr weapon;
    int currentBullets = 0;
    int totalBullets = 0;

    void Interact() override;
    /// Becomes the weapon in the controller's hand, tossed the way that the player faces.
    void Drop(const WeaponController& controller, const SceneObject& orientation);
    void GetVisuals();
    bool CheckIfInventoryFull() const;

private:
    void OnFirstFrame() override;

    WeaponController& Taker() const;
    int FirstEmptySlot() const;
    void BecomeHeldWeapon(const WeaponController& controller);
};

}  // namespace driftline::fennic

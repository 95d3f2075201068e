/*
 * Shows the icon of the slot's weapon, or nullWeapon when the slot is empty, and sets it again in
 * each frame, so a change of weapon needs no further call.
 */
#pragma once

#include "engine/ui/image.h"
#include "shooter/weapons/weapon_definition.h"

namespace driftline::fennic {

/// The icon of one inventory slot.
class UISlot : public Component {
public:
    int id = 0;
    WeaponPtr weapon;
    Ref<Image> image;
    Vec3 initScale = Vec3::one;
    TexturePtr nullWeapon;

    void GetImage() const { image->sprite = weapon ? weapon->icon : nullWeapon; }

private:
    void OnFirstFrame() override { initScale = Object().LocalScale(); }
    void OnFrame() override { GetImage(); }
};

}  // namespace driftline::fennic

// WeaponController's slots: what is in them, and which one is in the hand.

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/managers/sound_manager.h"
#include "shooter/managers/utilities.h"
#include "shooter/ui/crosshair.h"
#include "shooter/ui/ui_slot.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr float unholsterSoundDelay = 0.1f;
// How long selectingWeapon stays set after a weapon is drawn.
constexpr float selectionSeconds = 0.5f;
constexpr float currentSlotScale = 1.2f;
constexpr float otherSlotAlpha = 0.2f;

void EnableAnimator(const SceneObject& weaponObject, bool on) {
    if (auto* animator = weaponObject.GetInChildren<Animator>()) {
        animator->SetEnabled(on);
    }
}

}  // namespace

// Must run before the first Equip, which writes into slots. Each id equals the slot's index, and
// HighlightCurrentSlot relies on that to find the current one.
void WeaponController::CreateSlots() {
    const Template slotIcon = Templates::Load(slotTemplateName);
    for (int index = 0; index < inventorySize; ++index) {
        const Ref<SceneObject> icon = slotIcon.Spawn(inventoryContainer->Object());
        slots.emplace_back(icon->Get<UISlot>())->id = index;
    }
}

void WeaponController::EquipInitialWeapons() {
    // Initial weapons beyond the inventory's size are left out.
    for (int slot = 0; slot < std::min(Count(initialWeapons), inventorySize); ++slot) {
        const WeaponPtr& definition = initialWeapons[slot];
        const int magazines = definition->limitedMagazines ? definition->totalMagazines : 1;
        // The reserve comes on top of the full magazine: a magazine of 30 with 3 limited magazines
        // starts with 30 loaded and 90 in reserve. Without a limit the reserve is one magazine.
        Equip(slot, definition, definition->magazineSize, definition->magazineSize * magazines);
    }
}

// Spawns the weapon's object under the holder and links it to its inventory entry and its slot
// icon. A weapon already in the slot would be overwritten without its object being destroyed, so
// call ReleaseCurrentWeapon first when replacing.
void WeaponController::Equip(int slot, const WeaponPtr& definition, int bulletsInMagazine, int reserve) {
    const Ref<SceneObject> object = definition->weaponObject.Spawn(*weaponHolder);
    inventory[slot] = object->Get<WeaponIdentification>();
    inventory[slot]->weapon = definition;
    inventory[slot]->bulletsLeftInMagazine = bulletsInMagazine;
    inventory[slot]->totalBullets = reserve;
    slots[slot]->weapon = definition;
    slots[slot]->GetImage();
    if (slot == currentWeapon) {
        // Has to be set before UnHolster, which reads the sound and the shoot style from it.
        weapon = definition;
        UnHolster(*object);
    } else {
        object->SetActive(false);
    }
}

void WeaponController::ReleaseCurrentWeapon() {
    // The entry is emptied before the object is destroyed, so the inventory does not go on
    // pointing at it. The member id is not cleared here; OnFrame and the HUD test weapon before
    // they use id.
    if (const WeaponIdentification* released = std::exchange(inventory[currentWeapon], nullptr)) {
        released->Object().Destroy();
    }
    weapon = nullptr;
    slots[currentWeapon]->weapon = nullptr;
    if (crosshair) {
        crosshair->SpotEnemy(false);
    }
}

bool WeaponController::Owns(const WeaponIdentification* object) const {
    // The null test matters because empty slots are null as well, and the search would find one of
    // them.
    return object != nullptr && std::find(inventory.begin(), inventory.end(), object) != inventory.end();
}

// Moves one slot at a time and stops at both ends. Scrolling up and previousweapon raise the
// index, scrolling down and nextweapon lower it: with 3 slots, the first pair does nothing at
// index 2 and the second nothing at index 0.
void WeaponController::HandleInventory() {
    if (InputManager::reloading) {
        return;
    }
    if ((InputManager::scrolling > 0.0f || InputManager::previousweapon) &&
        currentWeapon < inventorySize - 1) {
        ++currentWeapon;
        SelectWeapon();
    }
    if ((InputManager::scrolling < 0.0f || InputManager::nextweapon) && currentWeapon > 0) {
        --currentWeapon;
        SelectWeapon();
    }
}

// Puts all owned weapons away, then draws the one at currentWeapon, which the caller has to set
// first. If that slot is empty, weapon stays null and canShoot stays false.
void WeaponController::SelectWeapon() {
    canShoot = false;
    selectingWeapon = true;
    if (crosshair) {
        crosshair->SpotEnemy(false);
    }
    // Raised while weapon still holds the former one, although currentWeapon already names the new
    // slot.
    events.OnInventorySlotChanged.Raise();
    weapon = nullptr;
    for (const WeaponIdentification* owned : inventory) {
        if (owned != nullptr) {
            owned->Object().SetActive(false);
            EnableAnimator(owned->Object(), false);
        }
    }
    if (const WeaponIdentification* chosen = inventory[currentWeapon]) {
        weapon = chosen->weapon;
        UnHolster(chosen->Object());
    }
    HighlightCurrentSlot();
}

void WeaponController::HighlightCurrentSlot() const {
    for (const Ref<UISlot>& slot : slots) {
        const bool isCurrent = slot->id == currentWeapon;
        slot->Object().SetLocalScale(slot->initScale * (isCurrent ? currentSlotScale : 1.0f));
        slot->Object().GetOrAdd<CanvasGroup>().SetAlpha(isCurrent ? 1.0f : otherSlotAlpha);
    }
}

// Makes an owned weapon ready for use. The member weapon must already match the object. The order
// counts: the object is activated and id is set before Pulse, which looks for the animator under
// id.
void WeaponController::UnHolster(SceneObject& weaponObject) {
    canShoot = true;
    weaponObject.SetActive(true);
    id = weaponObject.Get<WeaponIdentification>();
    firePoint = id->FirePoint;
    EnableAnimator(weaponObject, true);
    Pulse("unholster");
    SoundManager::Play(weapon->audioSFX.unholster, unholsterSoundDelay);
    CallAfter(selectionSeconds, &WeaponController::FinishedSelection);
    if (weapon->shootStyle == ShootStyle::Custom) {
        SelectCustomShotMethod();
    } else {
        // Otherwise the method of a custom weapon held earlier would stay selected.
        customMethod.reset();
    }
}

void WeaponController::SelectCustomShotMethod() {
    // Compares shared pointers, so the entry must refer to the very same definition; another one
    // with equal values does not match.
    const auto entry = std::ranges::find(customShot, weapon, &CustomShotMethods::weapon);
    if (entry != customShot.end()) {
        customMethod = entry->OnShoot;
        return;
    }
    Log::Error(
        "Appropriate weapon scriptable object not found in the custom shot array (under the events tab). "
        "Please, configure the weapon scriptable object and the suitable method to fix this error");
}

void WeaponController::Pulse(std::string_view parameter) {
    StartRoutine(FennicUtilities::PlayAnim(std::string(parameter), id->GetInChildren<Animator>()));
}

}  // namespace driftline::fennic

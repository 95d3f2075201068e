/*
 * Moves a weapon and its bullet counts between the level and the player's inventory. With a free
 * slot the pick-up equips its weapon and destroys itself; with none it trades contents with the
 * controller and stays. Drop fills a spawned pick-up through the same BecomeHeldWeapon step that
 * the trade uses.
 */
#include "shooter/pick_up/weapon_pickeable.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr Vec3 tossImpulse{0.0f, -2.0f, 4.0f};
constexpr float tossTorque = 10.0f;

}  // namespace

void WeaponPickeable::OnFirstFrame() {
    Pickeable::OnFirstFrame();
    // A dropped weapon already took its visuals and counts from the hand, and filling it here
    // would refund spent bullets. Otherwise a magazine of 30 with 4 magazines starts with 30
    // loaded and 120 in reserve.
    if (!dropped) {
        GetVisuals();
        currentBullets = weapon->magazineSize;
        totalBullets = weapon->magazineSize * weapon->totalMagazines;
    }
}

void WeaponPickeable::GetVisuals() {
    interactText = weapon->_name;
    ShowAs(weapon->icon, weapon->pickUpGraphics);
}

WeaponController& WeaponPickeable::Taker() const {
    return *Ref(player->Get<WeaponController>());
}

// Returns the inventory's size when no slot is empty, an index that HasIndex then rejects.
int WeaponPickeable::FirstEmptySlot() const {
    const auto& inventory = Taker().inventory;
    return static_cast<int>(std::find(inventory.begin(), inventory.end(), nullptr) - inventory.begin());
}

bool WeaponPickeable::CheckIfInventoryFull() const {
    return !HasIndex(Taker().inventory, FirstEmptySlot());
}

void WeaponPickeable::Interact() {
    WeaponController& controller = Taker();
    if (!CheckIfInventoryFull()) {
        controller.Equip(FirstEmptySlot(), weapon, currentBullets, totalBullets);
        Object().Destroy();
        return;
    }
    // These copies are needed because BecomeHeldWeapon overwrites all three fields. It must in
    // turn run before the release, while the controller still holds the old weapon.
    const WeaponPtr taken = weapon;
    const int inMagazine = currentBullets;
    const int reserve = totalBullets;
    BecomeHeldWeapon(controller);
    controller.ReleaseCurrentWeapon();
    controller.Equip(controller.currentWeapon, taken, inMagazine, reserve);
}

void WeaponPickeable::Drop(const WeaponController& controller, const SceneObject& orientation) {
    dropped = true;
    const Ref<RigidBody> body = Get<RigidBody>();
    body->AddForce(orientation.DirectionToWorld(tossImpulse), ForceMode::Impulse);
    // One random factor serves all three axes, so each gets the same torque, between -10 and 10.
    body->AddTorque(Vec3::one * Random().Range(-1.0f, 1.0f) * tossTorque);
    BecomeHeldWeapon(controller);
}

// The controller must hold a weapon, since GetVisuals dereferences it.
void WeaponPickeable::BecomeHeldWeapon(const WeaponController& controller) {
    weapon = controller.weapon;
    currentBullets = controller.id->bulletsLeftInMagazine;
    totalBullets = controller.id->totalBullets;
    GetVisuals();
}

}  // namespace driftline::fennic

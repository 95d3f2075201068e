/*
 * Watches the input while the weapon is ready and picks the next state: melee first, then a shot,
 * then a reload. The trigger is read only when the weapon could fire, so a charge stands still
 * while canShoot is off or a dash forbids shooting. Charge and click timers live in this state and
 * start at zero again after a shot, as a new state is made.
 */
#include "shooter/player/weapon_state/default_state.h"

#include "shooter/inputs/input_manager.h"
#include "shooter/managers/sound_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr float fullCharge = 100.0f;
constexpr float chargedClickInterval = 1.0f;
constexpr float clickPitchVariation = 0.15f;

bool IsCharged(ShootingMethod method) {
    return method == ShootingMethod::HoldAndRelease || method == ShootingMethod::HoldUntilReady;
}

}  // namespace

void WeaponDefaultState::UpdateState() {
    if (!IsControllable()) {
        return;
    }
    // Handled first, so that the checks below look at the weapon it leaves in the hand.
    controller->HandleInventory();
    if (InputManager::melee && controller->canMelee && controller->CanMelee) {
        // Any further switch would replace the melee state without its exit.
        SwitchState(_factory.Melee());
        return;
    }
    if (controller->weapon) {
        CheckSwitchState();
    }
    CheckAim();
}

void WeaponDefaultState::CheckSwitchState() {
    // The shooting state looks at the reload input itself, once it has fired.
    if (IsReadyToFire() && TriggerFires()) {
        SwitchState(_factory.Shoot());
        return;
    }
    ClickIfEmpty();
    if (NeedsReload()) {
        SwitchState(_factory.Reload());
    }
}

// Reads the id of the held weapon, so it may be called only with one in the hand, as UpdateState
// makes sure.
bool WeaponDefaultState::IsReadyToFire() const {
    const PlayerMovement& player = *_ctx.Get<PlayerMovement>();
    return controller->canShoot && controller->id->bulletsLeftInMagazine > 0 &&
           !controller->selectingWeapon && (!player.dashing || player.canShootWhileDashing);
}

bool WeaponDefaultState::TriggerFires() {
    switch (controller->weapon->shootMethod) {
        case ShootingMethod::Press: return PressFires();
        case ShootingMethod::PressAndHold: return InputManager::shooting;
        case ShootingMethod::HoldAndRelease: return ReleaseFires();
        case ShootingMethod::HoldUntilReady: return ChargeFires();
    }
    return false;
}

bool WeaponDefaultState::PressFires() {
    if (!InputManager::shooting || controller->holding) {
        return false;
    }
    // Kept on the controller, because the shot replaces this state and a field here would forget
    // that the trigger is still down.
    controller->holding = true;
    return true;
}

// Charges while the trigger is down and decides on release. With a holdProgressSpeed of 50,
// letting go after 2.5 seconds has 125 and fires, while 1.5 seconds has 75, does not fire and
// loses the charge.
bool WeaponDefaultState::ReleaseFires() {
    if (!InputManager::shooting) {
        return std::exchange(holdProgress, 0.0f) > fullCharge;
    }
    holdProgress += Time::Delta() * controller->weapon->holdProgressSpeed;
    controller->holding = true;
    return false;
}

// Fires with the trigger still down, as soon as the charge passes 100. Letting go early sets it
// back to zero.
bool WeaponDefaultState::ChargeFires() {
    const float gain = Time::Delta() * controller->weapon->holdProgressSpeed;
    holdProgress = InputManager::shooting ? holdProgress + gain : 0.0f;
    return holdProgress > fullCharge;
}

void WeaponDefaultState::ClickIfEmpty() {
    const Weapon_SO& weapon = *controller->weapon;
    if (!weapon.audioSFX.emptyMag) {
        return;
    }
    const bool isEmpty = controller->id->bulletsLeftInMagazine <= 0;
    // holdingEmpty allows one click for a pull, and noBulletIndicator spaces out quick pulls. With
    // a fireRate of 0.5, a second pull 0.2 seconds after the click is silent at first, and clicks
    // at 0.5 if still held.
    if (isEmpty && InputManager::shooting && noBulletIndicator <= 0.0f && !holdingEmpty) {
        SoundManager::Play(weapon.audioSFX.emptyMag, 0.0f, clickPitchVariation);
        noBulletIndicator = IsCharged(weapon.shootMethod) ? chargedClickInterval : weapon.fireRate;
        holdingEmpty = true;
    }
    if (noBulletIndicator > 0.0f) {
        noBulletIndicator -= Time::Delta();
    }
    if (!InputManager::shooting) {
        holdingEmpty = false;
    }
}

bool WeaponDefaultState::NeedsReload() const {
    const Weapon_SO& weapon = *controller->weapon;
    const WeaponIdentification& held = *controller->id;
    const bool takesBullets = !weapon.infiniteBullets && weapon.shootStyle != ShootStyle::Melee;
    // Without spare bullets autoReload asks in vain, so an empty gun does not reload over and
    // over.
    const bool canRefill = held.bulletsLeftInMagazine < weapon.magazineSize && held.totalBullets > 0;
    const bool isAsked =
        InputManager::reloading || (held.bulletsLeftInMagazine <= 0 && controller->autoReload);
    return takesBullets && canRefill && isAsked;
}

}  // namespace driftline::fennic

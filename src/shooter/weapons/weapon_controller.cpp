/*
 * Prepares the player's weapons on the first frame, then keeps the HUD, the aiming zoom and the
 * camera's recoil up to date on each later one. A null weapon means an empty hand, and the frame
 * update tests for that before it reads the definition or id. OnFrame also picks the aimingSpeed
 * with which Aim and StopAim move the weapon holder. The easing works in steps scaled by the frame
 * time, so these methods have to be called again and again to complete a movement.
 */
#include "shooter/weapons/weapon_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shooter/effects/easing.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/managers/utilities.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_stats.h"
#include "shooter/ui/crosshair.h"

namespace driftline::fennic {
namespace {

constexpr float unarmedAimingSpeed = 2.0f;
constexpr float relaxFactor = 3.0f;
constexpr float unarmedRelaxRate = 10.0f;
constexpr float recoilRate = 10.0f;
// A magazine of 30 gives 30 / 3.5 = 8.57, so the low ammunition hint shows from 8 bullets down to
// 1.
constexpr float magazinesPerLowAmmo = 3.5f;
constexpr float pixelsPerCrosshairResize = 100.0f;

}  // namespace

// The order matters: Equip writes into inventory and slots, so both need their full size first,
// and it draws the weapon whose slot equals currentWeapon.
void WeaponController::OnFirstFrame() {
    stats = Get<PlayerStats>();
    inventory.assign(inventorySize, nullptr);
    currentWeapon = 0;
    canShoot = true;
    CanMelee = true;
    mainCamera->fieldOfView = Get<PlayerMovement>()->normalFOV;
    CreateSlots();
    EquipInitialWeapons();
}

void WeaponController::OnFrame() {
    if (weapon) {
        // Copied anew each frame, so a change to the weapon's own fire points takes effect here.
        firePoint = id->FirePoint;
    }
    UpdateHud();
    aimingSpeed = weapon ? weapon->aimingSpeed : unarmedAimingSpeed;
    if (IsAimingWeapon()) {
        // Starts from the present value each time, so the zoom slows as it nears its goal: from 60
        // toward 40 at speed 5 and a frame of 0.02 s, the first step covers a tenth and gives 58.
        // Widening the view again is not done here.
        mainCamera->fieldOfView =
            Lerp(mainCamera->fieldOfView, weapon->aimingFOV, aimingSpeed * Time::Delta());
    }
    if (!InputManager::shooting) {
        holding = false;
    }
    UpdateRecoil();
}

// Needs a weapon in hand. OnAim is raised on the first call of an aim, OnAiming on every call.
void WeaponController::Aim() {
    if (!isAiming) {
        events.OnAim.Raise();
    }
    isAiming = true;
    if (weapon->applyBulletSpread) {
        spread = weapon->aimSpreadAmount;
    }
    events.OnAiming.Raise();
    const Pose aimed{weapon->aimingPosition, Quat::Euler(weapon->aimingRotation)};
    EaseToward(*weaponHolder, aimed, aimingSpeed * Time::Delta());
}

// Can be called on every frame without aiming and with an empty hand: the holder goes on easing to
// its default pose, but OnStopAim is raised just once for each aim.
void WeaponController::StopAim() {
    if (weapon && weapon->applyBulletSpread) {
        spread = weapon->spreadAmount;
    }
    if (isAiming) {
        events.OnStopAim.Raise();
    }
    isAiming = false;
    EaseToward(*weaponHolder, Pose{}, aimingSpeed * Time::Delta());
}

// Either eases the camera pivot back to rest or pushes it along the recoil curves. Weapons without
// recoil always ease back. Others do so when the trigger is up, during a reload or while the
// player has no control.
void WeaponController::UpdateRecoil() {
    const float dt = Time::Delta();
    if (weapon && !weapon->applyRecoil) {
        EaseToward(*cameraPivot, Quat::identity, relaxFactor * dt);
    } else if (!InputManager::shooting || reloading || !PlayerStats::Controllable()) {
        const float rate = weapon ? weapon->recoilRelaxSpeed * relaxFactor : unarmedRelaxRate;
        EaseToward(*cameraPivot, Quat::identity, rate * dt);
        // The next burst starts at the beginning of both curves again.
        evaluationProgress = evaluationProgressX = 0.0f;
    } else if (weapon) {
        EaseToward(*cameraPivot, RecoilRotation(), recoilRate * dt);
    }
}

// Scales each curve's value at the present progress by the weapon's amount: an upward amount of 4
// and a curve value of 0.5 give -2 degrees of pitch. Needs a weapon.
Quat WeaponController::RecoilRotation() const {
    const bool steadied = isAiming && weapon->applyDifferentRecoilOnAiming;
    const float sideways = steadied ? weapon->xRecoilAmountOnAiming : weapon->xRecoilAmount;
    const float upward = steadied ? weapon->yRecoilAmountOnAiming : weapon->yRecoilAmount;
    return Quat::Euler(-upward * weapon->recoilY.Evaluate(evaluationProgress),
                       -sideways * weapon->recoilX.Evaluate(evaluationProgressX), 0.0f);
}

void WeaponController::UpdateHud() const {
    const bool browsing = InputManager::scrolling != 0.0f && !InputManager::reloading;
    // Scrolling shows the inventory at full strength; afterwards it loses its alpha at a rate of 1
    // per second, so it fades in about a second.
    inventoryContainer->SetAlpha(browsing ? 1.0f : inventoryContainer->Alpha() - Time::Delta());

    const bool counts = weapon && !weapon->infiniteBullets;
    // Stays 0 for an empty hand or infinite bullets, which also keeps the low ammunition test
    // below from reading a null weapon.
    const int bullets = counts ? id->bulletsLeftInMagazine : 0;
    ShowIfPresent(currentWeaponDisplay, weapon != nullptr);
    ShowIfPresent(bulletsUI, counts);
    ShowIfPresent(magazineUI, counts);
    ShowIfPresent(reloadUI, counts && bullets == 0 && !autoReload);
    ShowIfPresent(lowAmmoUI, bullets > 0 && weapon->magazineSize / magazinesPerLowAmmo > bullets);
    if (weapon) {
        currentWeaponDisplay->sprite = weapon->icon;
        ShowAmmunition();
        SpotEnemies();
    }
}

void WeaponController::ShowAmmunition() const {
    const bool isBlade = weapon->shootStyle == ShootStyle::Melee;
    // Without limited magazines the reserve is not used up, so the magazine's size is shown in its
    // place.
    const int reserve = weapon->limitedMagazines ? id->totalBullets : weapon->magazineSize;
    bulletsUI->text = isBlade ? "" : std::to_string(id->bulletsLeftInMagazine);
    magazineUI->text = isBlade ? "" : " / " + std::to_string(reserve);
}

// The ray is as long as the bullet range and has no layer mask, so an enemy too far away or behind
// another object does not light up the crosshair.
void WeaponController::SpotEnemies() const {
    if (!crosshair) {
        return;
    }
    const SceneObject& eyes = mainCamera->Object();
    const auto seen =
        Physics::Raycast(eyes.Position(), eyes.Forward(), static_cast<float>(weapon->bulletRange));
    crosshair->SpotEnemy(seen &&
                         (seen->Object().HasTag(tags::enemy) || seen->Object().HasTag(tags::critical)));
}

void WeaponController::WidenCrosshair() const {
    if (resizeCrosshair && crosshair) {
        // A crosshairResize of 0.5 gives 50 pixels.
        crosshair->Resize(weapon->crosshairResize * pixelsPerCrosshairResize);
    }
}

}  // namespace driftline::fennic

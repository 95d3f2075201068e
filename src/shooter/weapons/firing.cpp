// WeaponController's actions over time: a shot with its bullets, a reload and the quick strike.

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "shooter/camera/cam_shake.h"
#include "shooter/effects/procedural_shot.h"
#include "shooter/managers/sound_manager.h"
#include "shooter/managers/utilities.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr float shellImpulse = 5.0f;
constexpr int shellSpin = 15;
constexpr float reloadSoundDelay = 0.1f;
constexpr float reloadLeadIn = 0.001f;

void ShakeCamera(float amount) {
    if (CamShake* shake = CamShake::instance()) {
        shake->ShootShake(amount);
    }
}

void PlayFiringSound(const Weapon_SO& weapon) {
    SoundManager::Play(weapon.audioSFX.firing, 0.0f, weapon.pitchVariationFiringSFX);
}

// Also false for an empty hand, which lets a burst test the weapon after a wait.
bool IsGun(const WeaponPtr& weapon) {
    return weapon &&
           (weapon->shootStyle == ShootStyle::Hitscan || weapon->shootStyle == ShootStyle::Projectile);
}

}  // namespace

// Needs a weapon in the hand. Guns and melee weapons shut canShoot until their interval has
// passed. With continuousFire a custom weapon leaves it alone, so its method can be raised again
// as soon as the default state next sees the trigger.
void WeaponController::Shoot() {
    if (IsGun(weapon)) {
        FireGun();
    } else if (weapon->shootStyle == ShootStyle::Melee) {
        canShoot = false;
        StartRoutine(HandleShooting());
        CallAfter(weapon->attackRate, &WeaponController::CanShoot);
    } else {
        if (!weapon->continuousFire) {
            canShoot = false;
            CallAfter(weapon->fireRate, &WeaponController::CanShoot);
        }
        if (customMethod) {
            customMethod->Raise();
        }
    }
}

void WeaponController::FireGun() {
    // Each fire point starts its own routine, and each routine pays ammoCostPerFire. Two points
    // with a bulletsPerFire of 3 and a cost of 1 make six calls of FireBullet and take 2 from the
    // magazine.
    for (int point = 0; point < Count(firePoint); ++point) {
        canShoot = false;
        bulletsPerFire = weapon->bulletsPerFire;
        StartRoutine(HandleShooting());
    }
    // Bullets that leave together share one sound; in a spaced burst FireBullet plays one for
    // each.
    if (weapon->timeBetweenShots == 0.0f) {
        PlayFiringSound(*weapon);
    }
    // Counted from the first bullet, so a burst can outlast it: the fourth of four bullets 0.1
    // seconds apart leaves at 0.3, after a fireRate of 0.25 has run out.
    CallAfter(weapon->fireRate, &WeaponController::CanShoot);
}

/// A burst goes on with whichever gun is in the hand by then, unless its own has been given up.
Routine WeaponController::HandleShooting() {
    const Ref<WeaponIdentification> fired = id;
    if (weapon->showBulletShells && weapon->shootStyle != ShootStyle::Melee) {
        EjectShells();
    }
    if (!weapon->infiniteBullets) {
        id->bulletsLeftInMagazine -= weapon->ammoCostPerFire;
    }
    if (weapon->shootStyle == ShootStyle::Melee) {
        Swing();
    }
    for (int bullet = 0; bullet < bulletsPerFire && Owns(fired) && IsGun(weapon); ++bullet) {
        // Read before the shot, so that the wait does not depend on what the shot leaves in the
        // hand.
        const float pause = weapon->timeBetweenShots;
        FireBullet();
        co_await Seconds{pause};
    }
}

void WeaponController::EjectShells() const {
    const SceneObject& eyes = mainCamera->Object();
    for (const Ref<SceneObject>& point : firePoint) {
        if (const SceneObject* shell = weapon->bulletGraphics.Spawn(point->Position(), eyes.Rotation())) {
            const Ref<RigidBody> body = shell->Get<RigidBody>();
            const auto spin = static_cast<float>(Random().Range(-shellSpin, shellSpin));
            body->AddTorque(eyes.Right() * spin, ForceMode::Impulse);
            body->AddForce((eyes.Right() + eyes.Up()) * shellImpulse, ForceMode::Impulse);
        }
    }
}

void WeaponController::Swing() {
    MeleeAttack(weapon->attackRange, weapon->damagePerHit);
    KickView(weapon->FOVValueToSubstract);
    Pulse("shooting");
}

void WeaponController::FireBullet() {
    if (weapon->shootStyle == ShootStyle::Hitscan) {
        HitscanShot();
    } else {
        ProjectileShot();
    }
    KickView(isAiming ? weapon->AimingFOVValueToSubstract : weapon->FOVValueToSubstract);
    if (weapon->useProceduralShot && ProceduralShot::Instance() != nullptr) {
        ProceduralShot::Instance()->Shoot(weapon->proceduralShotPattern);
    }
    SceneObject& eyes = mainCamera->Object();
    for (const Ref<SceneObject>& point : firePoint) {
        // Placed in world space but parented to the camera, so the flash stays with the view as it
        // turns.
        weapon->muzzleVFX.Spawn({.worldPose = Pose{point->Position(), eyes.Rotation()}, .parent = &eyes});
    }
    Pulse("shooting");
    if (weapon->timeBetweenShots != 0.0f) {
        PlayFiringSound(*weapon);
    }
    if (weapon->applyRecoil) {
        // One bullet's share of the magazine: with a magazineSize of 20 each bullet adds 0.05, and
        // twenty bring the progress up by 1. A size of zero would make the step infinite.
        const float advance = 1.0f / static_cast<float>(weapon->magazineSize);
        evaluationProgress += advance;
        evaluationProgressX += advance;
    }
}

void WeaponController::KickView(float narrowing) const {
    ShakeCamera(weapon->camShakeAmount);
    if (weapon->applyFOVEffectOnShooting) {
        mainCamera->fieldOfView -= narrowing;
    }
}

void WeaponController::StartReload() {
    StartRoutine(HandleReload());
}

Routine WeaponController::HandleReload() {
    const Ref<WeaponIdentification> reloaded = id;
    // Copied now, because the gun may have left the hand after a wait.
    const float seconds = weapon->reloadTime;
    events.OnReload.Raise();
    SoundManager::Play(weapon->audioSFX.reload, reloadSoundDelay);
    // Set ahead of the first wait, because WeaponReloadState returns to the default state when it
    // finds this false.
    reloading = true;
    co_await Seconds{reloadLeadIn};
    if (Owns(reloaded)) {
        Pulse("reloading");
    }
    const double doneAt = Time::PreciseNow() + seconds - timeTolerance;
    // Waits frame by frame, so that giving up the gun ends the reload early instead of after the
    // full time.
    while (Owns(reloaded) && Time::PreciseNow() < doneAt) {
        co_await NextFrame{};
    }
    // Cleared even when the gun has been given up, or WeaponReloadState would never end. The
    // refill below is for a gun still owned.
    reloading = false;
    if (Owns(reloaded)) {
        events.OnFinishReload.Raise();
        canShoot = true;
        reloaded->Refill();
    }
}

void WeaponController::SecondaryMeleeAttack() {
    // Blocks another strike until ReEnableMelee is due. With a meleeDelay of 0.2, a meleeDuration
    // of 0.5 and a reEnableMeleeAfterAction of 0.3, the blow lands at 0.2 seconds, MeleeState
    // calls FinishMelee at about 0.7, and ReEnableMelee follows at about 1.0.
    CanMelee = false;
    StartRoutine(FennicUtilities::PlayAnim("hit", holsterMotionObject));
    meleeObject->SetActive(true);
    CallAfter(meleeDelay, &WeaponController::Melee);
}

void WeaponController::Melee() {
    MeleeAttack(meleeRange, meleeAttackDamage);
    ShakeCamera(meleeCamShakeAmount);
}

void WeaponController::FinishMelee() {
    StartRoutine(FennicUtilities::PlayAnim("finished", holsterMotionObject));
    meleeObject->SetActive(false);
    CallAfter(reEnableMeleeAfterAction, &WeaponController::ReEnableMelee);
}

}  // namespace driftline::fennic

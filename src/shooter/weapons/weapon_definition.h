#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/curve.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace driftline::fennic {

struct ProceduralShot_SO;

enum class ShootStyle { Hitscan, Projectile, Melee, Custom };

enum class ShootingMethod {
    Press,           ///< Once for each pull.
    PressAndHold,    ///< For as long as it is held.
    HoldAndRelease,  ///< On letting go, once it is charged.
    HoldUntilReady,  ///< As soon as it is charged.
};

enum class ReloadingStyle { defaultReload };
enum class AmmoStyle { pistolRounds, smgRounds, shotgunShells, rifleBullets, sniperBullets, rockets };

struct AudioClips {
    AudioClipPtr firing, holster, unholster, reload, emptyMag;
};

struct BulletHoleImpact {
    Template defaultImpact, groundIMpact, grassImpact, enemyImpact, metalImpact, mudImpact, woodImpact;
};

/// What a kind of weapon is. It never changes; the ammunition of one weapon is in its WeaponIdentification.
/// Times are seconds, lengths metres and angles degrees.
struct Weapon_SO {
    Template weaponObject;  ///< In the hand; its root carries a WeaponIdentification.
    std::string _name;
    Template pickUpGraphics;
    TexturePtr icon;
    std::string presetName;

    // The trigger
    ShootStyle shootStyle = ShootStyle::Hitscan;
    ShootingMethod shootMethod = ShootingMethod::Press;
    float holdProgressSpeed = 0.0f;  ///< A charge is full beyond 100.
    bool continuousFire = false;     ///< A custom weapon that ignores `fireRate`.
    float fireRate = 0.0f;           ///< From one shot to the next.
    int bulletsPerFire = 0;
    float timeBetweenShots = 0.0f;  ///< Between the bullets of one shot.
    int bulletRange = 0;

    // Ammunition
    ReloadingStyle reloadStyle = ReloadingStyle::defaultReload;
    float reloadTime = 0.0f;
    bool infiniteBullets = false;
    int magazineSize = 0;
    int ammoCostPerFire = 0;  ///< For each fire point.
    bool limitedMagazines = false;
    int totalMagazines = 0;
    bool dontShowMagazine = false;

    // Damage
    float damagePerBullet = 0.0f;
    float criticalDamageMultiplier = 0.0f;
    float penetrationAmount = 0.0f;
    float penetrationDamageReduction = 0.0f;  ///< The share that is left behind the first object.
    bool applyDamageReductionBasedOnDistance = false;
    float minimumDistanceToApplyDamageReduction = 0.0f;
    float damageReductionMultiplier = 0.0f;

    // Projectiles
    Template projectile;  ///< Its root carries a Bullet and a rigid body.
    bool projectileUsesGravity = false;
    float bulletDuration = 0.0f;
    float speed = 0.0f;
    bool explosionOnHit = false;
    bool hurtsPlayer = false;
    float explosionRadius = 0.0f;
    float explosionForce = 0.0f;
    Template explosionVFX;

    // Melee
    bool isMelee = false;
    float damagePerHit = 0.0f;
    float attackRate = 0.0f;
    float attackRange = 0.0f;

    // Aiming and handling
    bool allowAim = false;
    Vec3 aimingPosition{-1.5f, 0.5f, 0.0f};  ///< Of the weapon holder.
    Vec3 aimingRotation;
    float aimingSpeed = 0.0f;
    float aimingFOV = 0.0f;
    float movementSpeedWhileAiming = 0.0f;
    bool setMovementSpeedWhileAiming = false;
    float crosshairResize = 0.0f;  ///< In hundreds of pixels.
    bool applyBulletSpread = false;
    float spreadAmount = 0.0f;
    float aimSpreadAmount = 0.0f;
    bool applyWeight = false;
    float weightMultiplier = 1.0f;  ///< Divides the force that moves the player.

    // Recoil. The curves run over 0..1, which is one magazine.
    bool applyRecoil = false;
    Curve recoilX;
    Curve recoilY;
    float xRecoilAmount = 0.0f;
    float yRecoilAmount = 0.0f;
    float recoilRelaxSpeed = 0.0f;
    bool applyDifferentRecoilOnAiming = false;
    float xRecoilAmountOnAiming = 0.0f;
    float yRecoilAmountOnAiming = 0.0f;

    // Look and sound
    bool showBulletShells = false;
    Template bulletGraphics;  ///< The shell; its root carries a rigid body.
    BulletHoleImpact bulletHoleImpact;
    Template muzzleVFX;
    bool useProceduralShot = false;
    std::shared_ptr<const ProceduralShot_SO> proceduralShotPattern;
    AudioClips audioSFX;
    float pitchVariationFiringSFX = 0.0f;
    float camShakeAmount = 0.0f;
    bool applyFOVEffectOnShooting = false;
    float FOVValueToSubstract = 0.0f;
    float AimingFOVValueToSubstract = 0.0f;
};

using WeaponPtr = std::shared_ptr<const Weapon_SO>;

}  // namespace driftline::fennic

#pragma once

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "shooter/weapons/weapon_identification.h"

namespace driftline {
class CanvasGroup;
class Image;
class Label;
}  // namespace driftline

namespace driftline::fennic {

class Crosshair;
class PlayerStats;
class UISlot;

struct Events {
    Event<> OnShoot, OnReload, OnFinishReload, OnAim, OnAiming, OnStopAim, OnHit, OnInventorySlotChanged;
};

/// What flies off each surface when it is hit.
struct Effects {
    Template grassImpact, metalImpact, mudImpact, woodImpact, enemyImpact;
};

/// What a custom weapon does when it fires.
struct CustomShotMethods {
    WeaponPtr weapon;
    Event<> OnShoot;
};

/// Everything that the player does with weapons. The weapon states decide when.
class WeaponController : public Component {
public:
    static constexpr std::string_view slotTemplateName = "InventoryUISlot";

    // The inventory
    std::vector<WeaponPtr> weapons;  ///< All that the level has.
    std::vector<WeaponPtr> initialWeapons;
    int inventorySize = 0;
    std::vector<Ref<WeaponIdentification>> inventory;
    std::vector<Ref<UISlot>> slots;
    int currentWeapon = 0;
    WeaponPtr weapon;              ///< The one in hand; null while the current slot is empty.
    Ref<WeaponIdentification> id;  ///< Its object.

    // The rig
    Ref<Camera> mainCamera;
    Ref<SceneObject> cameraPivot;   ///< Turned by the recoil.
    Ref<SceneObject> weaponHolder;  ///< Moved by aiming.
    std::vector<Ref<SceneObject>> firePoint;
    LayerMask hitLayer;
    bool autoReload = false;
    bool alternateAiming = false;  ///< The aim input toggles.

    // The strike that needs no weapon
    bool canMelee = false;  ///< It is allowed.
    bool CanMelee = false;  ///< It is ready.
    Ref<SceneObject> meleeObject;
    Ref<Animator> holsterMotionObject;
    float meleeDuration = 0.0f;
    float meleeAttackDamage = 0.0f;
    float meleeRange = 0.0f;
    float meleeCamShakeAmount = 0.0f;
    float meleeDelay = 0.0f;
    float reEnableMeleeAfterAction = 0.0f;

    // The HUD
    Ref<Crosshair> crosshair;
    bool resizeCrosshair = false;
    bool removeCrosshairOnAiming = false;
    Ref<Label> bulletsUI;
    Ref<Label> magazineUI;
    Ref<Label> reloadUI;
    Ref<Label> lowAmmoUI;
    Ref<Image> currentWeaponDisplay;
    Ref<CanvasGroup> inventoryContainer;

    Effects effects;
    Events events;
    std::vector<CustomShotMethods> customShot;
    AudioClips audioSFX;

    // What it is doing
    bool isAiming = false;
    bool reloading = false;
    bool canShoot = false;
    bool holding = false;  ///< This pull of the trigger has been used.
    bool selectingWeapon = false;
    float spread = 0.0f;
    std::optional<RayHit> hit;

    bool Reloading() const { return reloading; }
    bool IsAimingWeapon() const { return isAiming && weapon; }

    void HandleInventory();
    void SelectWeapon();
    void UnHolster(SceneObject& weaponObject);
    /// Puts a new weapon into an empty slot, and into the hand if that is the current one.
    void Equip(int slot, const WeaponPtr& definition, int bulletsInMagazine, int reserve);
    void ReleaseCurrentWeapon();

    /// Each of these two moves the weapon by one frame.
    void Aim();
    void StopAim();

    void Shoot();
    void StartReload();
    void SecondaryMeleeAttack();
    void FinishMelee();

    void HitscanShot();
    void ProjectileShot();
    void MeleeAttack(float attackRange, float damage);
    void Hit(int layer, float damage, const RayHit& rayHit, bool damageTarget);
    float GetDistanceDamageReduction(const SceneObject& target) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void CanShoot() { canShoot = true; }
    void FinishedSelection() { selectingWeapon = false; }
    void ReEnableMelee() { CanMelee = true; }

    void CreateSlots();
    void EquipInitialWeapons();
    void HighlightCurrentSlot() const;
    void SelectCustomShotMethod();
    bool Owns(const WeaponIdentification* object) const;
    void Pulse(std::string_view parameter);

    void UpdateHud() const;
    void ShowAmmunition() const;
    void SpotEnemies() const;
    void WidenCrosshair() const;

    void UpdateRecoil();
    Quat RecoilRotation() const;

    void FireGun();
    Routine HandleShooting();
    Routine HandleReload();
    void EjectShells() const;
    void Swing();
    void FireBullet();
    void KickView(float narrowing) const;
    void Melee();
    void LaunchProjectile(const SceneObject& from, Vec3 destination) const;
    void LeaveMarks(int layer, const RayHit& rayHit) const;

    Ref<PlayerStats> stats;
    std::optional<Event<>> customMethod;
    int bulletsPerFire = 0;
    float aimingSpeed = 0.0f;
    float evaluationProgress = 0.0f;  ///< The places on the vertical and the horizontal recoil curve.
    float evaluationProgressX = 0.0f;
};

}  // namespace driftline::fennic

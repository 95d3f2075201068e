/*
 * Reads each weapon's JSON into a Weapon_SO and gives it the model, animations, sounds and effects
 * to go with it. ReadWeapon sets the order: the name, the tuning of base.json, the weapon's own
 * tuning over it, and Dress last, since clips and sounds are built from the finished values.
 * LoadWeapon passes this through the shared assets, and AllWeapons goes through LoadWeapon for
 * each name.
 */
#include "content/weapons/weapons.h"

#include <fmt/core.h>

#include "content/kit/materials.h"
#include "content/sounds/shooter_sounds.h"
#include "content/weapons/conventions.h"
#include "content/weapons/effects.h"
#include "content/weapons/weapon_animations.h"
#include "engine/core/data_node.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "shooter/effects/procedural_shot.h"

namespace driftline {
namespace {

using namespace fennic;

// File names without their ending, in the order in which AllWeapons returns the weapons.
constexpr std::string_view weaponNames[] = {"pistol",   "rifle", "shotgun", "sniper",
                                            "launcher", "blade", "graviton"};
constexpr Vec3 bladeGuardAngles{-52.0f, -14.0f, 8.0f};

// The member's own name is the JSON key, so renaming a member changes the file format as well.
#define READ(field) data.Read(#field, weapon.field)

void ReadFiring(const DataNode& data, Weapon_SO& weapon) {
    data.ReadEnum("shootStyle", weapon.shootStyle, {"Hitscan", "Projectile", "Melee", "Custom"});
    data.ReadEnum("shootMethod", weapon.shootMethod,
                  {"Press", "PressAndHold", "HoldAndRelease", "HoldUntilReady"});
    READ(holdProgressSpeed);
    READ(continuousFire);
    READ(fireRate);
    READ(bulletsPerFire);
    READ(timeBetweenShots);
    READ(bulletRange);
    READ(reloadTime);
    READ(infiniteBullets);
    READ(magazineSize);
    READ(ammoCostPerFire);
    READ(limitedMagazines);
    READ(totalMagazines);
}

void ReadDamage(const DataNode& data, Weapon_SO& weapon) {
    READ(damagePerBullet);
    READ(criticalDamageMultiplier);
    READ(penetrationAmount);
    READ(penetrationDamageReduction);
    READ(applyDamageReductionBasedOnDistance);
    READ(minimumDistanceToApplyDamageReduction);
    READ(damageReductionMultiplier);
    READ(projectileUsesGravity);
    READ(bulletDuration);
    READ(speed);
    READ(explosionOnHit);
    READ(hurtsPlayer);
    READ(explosionRadius);
    READ(explosionForce);
    READ(damagePerHit);
    READ(attackRate);
    READ(attackRange);
}

void ReadHandling(const DataNode& data, Weapon_SO& weapon) {
    READ(allowAim);
    READ(aimingPosition);
    READ(aimingRotation);
    READ(aimingSpeed);
    READ(aimingFOV);
    READ(movementSpeedWhileAiming);
    READ(setMovementSpeedWhileAiming);
    READ(crosshairResize);
    READ(applyBulletSpread);
    READ(spreadAmount);
    READ(aimSpreadAmount);
    READ(weightMultiplier);
}

void ReadFeel(const DataNode& data, Weapon_SO& weapon) {
    READ(applyRecoil);
    READ(recoilX);
    READ(recoilY);
    READ(xRecoilAmount);
    READ(yRecoilAmount);
    READ(recoilRelaxSpeed);
    READ(applyDifferentRecoilOnAiming);
    READ(xRecoilAmountOnAiming);
    READ(yRecoilAmountOnAiming);
    READ(showBulletShells);
    READ(pitchVariationFiringSFX);
    READ(camShakeAmount);
    READ(applyFOVEffectOnShooting);
    READ(FOVValueToSubstract);
    READ(AimingFOVValueToSubstract);
}

#undef READ

// Runs twice on the same weapon. A key that a file leaves out must leave the member as it was, or
// the second run would wipe out the values of base.json.
void ReadTuning(const DataNode& data, Weapon_SO& weapon) {
    ReadFiring(data, weapon);
    ReadDamage(data, weapon);
    ReadHandling(data, weapon);
    ReadFeel(data, weapon);
}

ShotPatternPtr ReadKick(const DataNode& data) {
    // One curve serves all six axes. It starts at 0.3, peaks at time 0.15, dips slightly below
    // zero at 0.7 and ends at exactly zero, so no offset is left over.
    const Curve snap = Curve::Smooth({{0.0f, 0.3f}, {0.15f, 1.0f}, {0.7f, -0.08f}, {1.0f, 0.0f}});
    return std::make_shared<ProceduralShot_SO>(ProceduralShot_SO{
        .playSpeed = data["playSpeed"].As<float>(),
        .translation = {snap, snap, snap},
        .translationDistance = data["translationDistance"].As<Vec3>(),
        .aimingTranslationMultiplier = 0.35f,
        .rotation = {snap, snap, snap},
        .rotationDistance = data["rotationDistance"].As<Vec3>(),
        .aimingRotationMultiplier = 0.25f,
    });
}

AudioClips ReadSounds(const DataNode& data, const Weapon_SO& weapon) {
    AudioClips clips{
        .firing = sounds::MeleeSwing(), .holster = sounds::Holster(), .unholster = sounds::Unholster()};
    if (data.Has("sound")) {
        clips.firing = sounds::Gunshot(data["sound"].AsEnum<sounds::Gun>(
            {"Pistol", "Revolver", "SubmachineGun", "Rifle", "Shotgun", "Sniper", "Launcher", "Energy"}));
    }
    // Needs the merged tuning, as the reload sound is made from `reloadTime`. Weapons with
    // infinite bullets get neither clip.
    if (!weapon.infiniteBullets) {
        clips.reload = sounds::Reload(weapon.reloadTime);
        clips.emptyMag = sounds::EmptyMagazine();
    }
    return clips;
}

SceneObject& AddHeldPart(SceneObject& parent, std::string_view name, MeshPtr mesh, MaterialPtr material) {
    SceneObject& part = parent.AddChild(name);
    AddMesh(part, std::move(mesh), std::move(material)).castsShadows = false;
    return part;
}

Template HeldWeapon(const Weapon_SO& weapon, WeaponShape shape, const WeaponModel& model, Vec3 heldAt) {
    const AnimatorControllerPtr animations = WeaponAnimations(shape, weapon.reloadTime);
    // Captures copies, because the builder can run after this function's arguments are gone. The
    // controller is a shared pointer, so every instance built from the template is given the same
    // one.
    return {weapon._name, [=](SceneObject& root) {
                root.SetLayer(shooter_layers::Held());
                root.SetLocalPosition(heldAt);
                SceneObject& hand = AddHeldPart(root, "Hand", ArmMesh(model.grip, 1.0f), MatteMaterial());
                // The Animator sits on the hand, so the clips' empty path moves arm and weapon
                // together while the root keeps `heldAt`.
                hand.Add<Animator>().controller = animations;
                SceneObject& body = AddHeldPart(hand, "Body", model.body, SatinMaterial());
                if (shape == WeaponShape::Blade) {
                    // Turned on the body and not on the hand, whose own rotation the clips drive.
                    body.SetLocalRotation(Quat::Euler(bladeGuardAngles));
                }
                SceneObject& action = AddHeldPart(body, "Action", model.action, SatinMaterial());
                AddHeldPart(body, "Magazine", model.magazine, SatinMaterial());
                AddHeldPart(body, "Glow", model.glow, UnlitMaterial());
                if (model.foregrip) {
                    // The shotgun's foregrip lies on the pump, z = 0.35 within 0.29 to 0.46, so
                    // that hand hangs from the action and slides with it.
                    SceneObject& held = shape == WeaponShape::Shotgun ? action : body;
                    AddHeldPart(held, "OtherHand", ArmMesh(*model.foregrip, -1.0f), MatteMaterial());
                }
                root.Add<WeaponIdentification>().FirePoint = {body.AddChild("FirePoint", model.muzzle)};
            }};
}

void Dress(const DataNode& data, Weapon_SO& weapon) {
    // These names stand in the order of WeaponShape and have to change with it.
    const auto shape = data["model"].AsEnum<WeaponShape>(
        {"Pistol", "Rifle", "Shotgun", "Sniper", "Launcher", "Blade", "Graviton"});
    const WeaponModel model = MakeWeaponModel(shape);
    const auto whole = std::make_shared<Mesh>(model.Assembled());
    weapon.weaponObject = HeldWeapon(weapon, shape, model, data["heldAt"].As<Vec3>());
    weapon.pickUpGraphics = {"Model", [whole](SceneObject& root) { AddMesh(root, whole, SatinMaterial()); }};
    weapon.icon = Silhouette(*whole);
    weapon.audioSFX = ReadSounds(data, weapon);
    weapon.bulletHoleImpact = BulletHoles();
    weapon.muzzleVFX = MuzzleFlash();
    weapon.bulletGraphics = SpentShell();
    weapon.projectile = Rocket();
    weapon.explosionVFX = LoudExplosion();
    weapon.useProceduralShot = data.Has("kick");
    if (weapon.useProceduralShot) {
        weapon.proceduralShotPattern = ReadKick(data["kick"]);
    }
}

Weapon_SO ReadWeapon(std::string_view name) {
    const DataNode base = DataNode::LoadAsset("weapons/base.json");
    const DataNode data = DataNode::LoadAsset(fmt::format("weapons/{}.json", name));
    Weapon_SO weapon;
    weapon._name = data["name"].As<std::string>();
    // The later call wins: with a reloadTime of 2 in the base and 1.5 in the weapon's file, 1.5
    // remains.
    ReadTuning(base, weapon);
    ReadTuning(data, weapon);
    Dress(data, weapon);
    // Has to follow Dress, which still reads model, heldAt, sound and kick. The base is asked for
    // tuning alone, so those four and the name belong in the weapon's own file.
    base.RejectUnreadFields();
    data.RejectUnreadFields();
    return weapon;
}

}  // namespace

WeaponPtr LoadWeapon(std::string_view name) {
    // The loader owns a copy of the name and does not depend on the caller's characters.
    return Assets::Shared<Weapon_SO>(name, [file = std::string(name)] { return ReadWeapon(file); });
}

std::vector<WeaponPtr> AllWeapons() {
    std::vector<WeaponPtr> weapons;
    for (const std::string_view name : weaponNames) {
        weapons.push_back(LoadWeapon(name));
    }
    return weapons;
}

}  // namespace driftline

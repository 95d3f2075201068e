// WeaponController's hit model: where a bullet or a strike lands, and what it does there.

#include "engine/physics/rigid_body.h"
#include "shooter/managers/utilities.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/bullet.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

// Where a projectile is aimed when the sight ray meets nothing, or meets the player.
constexpr float openAirAimDistance = 50.0f;

/// The penetrating ray starts this far inside the first object, so that it cannot hit the same face again.
constexpr float entryDepth = 0.005f;

/// Of a set with one template for each surface, such as the impacts or the holes. Empty for other layers.
template <class Set>
Template ForSurface(const Set& set, int layer) {
    switch (layer) {
        case surface::enemy: return set.enemyImpact;
        case surface::grass: return set.grassImpact;
        case surface::metal: return set.metalImpact;
        case surface::mud: return set.mudImpact;
        case surface::wood: return set.woodImpact;
        default: return {};
    }
}

}  // namespace

// Fires one ray that deals full damage to the first object, then a second, short ray from inside
// that object which may deal reduced damage to one more. With 20 damage per bullet, a player
// multiplier of 1.5 and a penetrationDamageReduction of 0.4, the first object takes 30 and the
// next 12, before critical and distance factors. Needs a weapon in hand.
void WeaponController::HitscanShot() {
    events.OnShoot.Raise();
    WidenCrosshair();
    const Vec3 direction =
        FennicUtilities::GetSpreadDirection(weapon->spreadAmount, *mainCamera).Normalized();
    const auto range = static_cast<float>(weapon->bulletRange);
    // Kept in the member, so after a miss it is empty and does not hold the previous shot's
    // target.
    hit = Physics::Raycast(mainCamera->Object().Position(), direction, range, hitLayer);
    if (!hit) {
        return;
    }
    const float damage = weapon->damagePerBullet * stats->damageMultiplier;
    Hit(hit->Object().Layer(), damage, *hit, true);

    // The entry depth is taken off again, so the second ray ends exactly penetrationAmount behind
    // the entry point: 0.5 gives a ray of 0.495 that starts 0.005 inside. A weapon with a
    // penetrationAmount of 0.005 or less casts no second ray.
    const float depth = weapon->penetrationAmount - entryDepth;
    const Vec3 inside = hit->point + direction * entryDepth;
    const auto behind = depth > 0.0f ? Physics::Raycast(inside, direction, depth, hitLayer) : std::nullopt;
    // Another face or collider of the same object does not count as something behind it, or one
    // bullet would damage that object twice.
    if (behind && &behind->Object() != &hit->Object()) {
        Hit(behind->Object().Layer(), damage * weapon->penetrationDamageReduction, *behind, true);
    }
}

// Aims at what the middle of the screen shows, not along the barrel, so that projectiles from fire
// points beside the camera still fly to the crosshair.
void WeaponController::ProjectileShot() {
    events.OnShoot.Raise();
    WidenCrosshair();
    const Ray sight = mainCamera->ViewportRay({0.5f, 0.5f});
    const auto seen = Physics::Raycast(sight.origin, sight.direction);
    // The sight ray has no layer mask, so it can meet the player's own body. Aiming there would
    // send the projectile back, hence the point in the open air.
    const Vec3 aimPoint =
        seen && !seen->Object().HasTag(tags::player) ? seen->point : sight.PointAt(openAirAimDistance);
    // The spread is drawn once for the whole shot, so the projectiles of all fire points share one
    // destination.
    const Vec3 destination =
        aimPoint + FennicUtilities::GetSpreadDirection(weapon->spreadAmount, *mainCamera);
    for (const Ref<SceneObject>& point : firePoint) {
        LaunchProjectile(*point, destination);
    }
}

// Copies the weapon's values into the bullet at launch, so a projectile in flight keeps its damage
// when the player changes weapon or multiplier.
void WeaponController::LaunchProjectile(const SceneObject& from, Vec3 destination) const {
    weapon->projectile.Spawn({.worldPose = from.WorldPose()}, [&](SceneObject& projectile) {
        Bullet& bullet = projectile.GetOrAdd<Bullet>();
        bullet.explosionVFX = weapon->explosionOnHit ? weapon->explosionVFX : Template{};
        bullet.hurtsPlayer = weapon->hurtsPlayer;
        bullet.explosionOnHit = weapon->explosionOnHit;
        bullet.explosionRadius = weapon->explosionRadius;
        bullet.explosionForce = weapon->explosionForce;
        bullet.destination = destination;
        bullet.criticalMultiplier = weapon->criticalDamageMultiplier;
        bullet.player = Object();
        bullet.speed = weapon->speed;
        bullet.damage = weapon->damagePerBullet * stats->damageMultiplier;
        bullet.duration = weapon->bulletDuration;
        // A kinematic body ignores gravity and forces, so only weapons that want a falling
        // projectile leave the body to the physics.
        projectile.GetOrAdd<RigidBody>().isKinematic = !weapon->projectileUsesGravity;
    });
}

// Damages what a sphere touches, then casts a ray just for the marks. The centre lies half the
// range ahead but the radius is the full range: a range of 2 reaches 3 ahead of the player and 1
// behind. Works without a weapon in hand, since range and damage are passed in.
void WeaponController::MeleeAttack(float attackRange, float damage) {
    events.OnShoot.Raise();
    const SceneObject& eyes = mainCamera->Object();
    const Vec3 centre = Object().Position() + eyes.Parent()->Forward() * (0.5f * attackRange);
    for (const Collider* collider : Physics::OverlapSphere(centre, attackRange, hitLayer)) {
        IDamageable* victim = VictimOf(collider->Object());
        // The collider's own object must carry an IDamageable too; a victim found through VictimOf
        // alone is not enough.
        if (victim != nullptr && collider->Get<IDamageable>() != nullptr) {
            victim->Damage(stats->damageMultiplier * damage);
        }
    }
    hit = Physics::Raycast(eyes.Position(), eyes.Forward(), attackRange, hitLayer);
    if (hit) {
        // No damage is passed on, because the sphere has dealt it already. OnHit is therefore
        // raised for what the view points at, not for each victim.
        Hit(hit->Object().Layer(), 0.0f, *hit, false);
    }
}

// Raises OnHit and leaves marks on whatever was struck; damage needs both damageTarget and a
// victim. For example, 20 damage on a critical part with a multiplier of 2 and a distance factor
// of 0.5 arrives as 20.
void WeaponController::Hit(int layer, float damage, const RayHit& rayHit, bool damageTarget) {
    events.OnHit.Raise();
    LeaveMarks(layer, rayHit);
    const SceneObject& struck = rayHit.Object();
    IDamageable* victim = VictimOf(struck);
    if (damageTarget && victim != nullptr) {
        // The tag is read from the struck object, not from the victim, so one part of a body can
        // be critical while the rest is not.
        const bool isCritical = weapon && struck.HasTag(tags::critical);
        const float multiplier = isCritical ? weapon->criticalDamageMultiplier : 1.0f;
        victim->Damage(damage * multiplier * GetDistanceDamageReduction(struck));
    }
}

void WeaponController::LeaveMarks(int layer, const RayHit& rayHit) const {
    const Pose onSurface{rayHit.point, Quat::Look(rayHit.normal)};
    ForSurface(effects, layer).Spawn({.worldPose = onSurface});
    if (weapon) {
        // The hole is parented to the struck object so that it moves along with it, while the
        // impact effect above stays where it was spawned. A strike with empty hands leaves no
        // hole.
        ForSurface(weapon->bulletHoleImpact, layer)
            .Spawn({.worldPose = onSurface, .parent = &rayHit.Object()});
    }
}

// Gives 1 up to and including the full range, then falls with the inverse of the distance. With a
// full range of 20 and a multiplier of 0.8, a target at 40 gets 20 / 40 * 0.8 = 0.4. The
// multiplier applies as a whole just past the limit, so the factor steps down there instead of
// starting from 1.
float WeaponController::GetDistanceDamageReduction(const SceneObject& target) const {
    if (!weapon || !weapon->applyDamageReductionBasedOnDistance) {
        return 1.0f;
    }
    const float distance = Distance(target.Position(), Object().Position());
    const float fullRange = weapon->minimumDistanceToApplyDamageReduction;
    return distance > fullRange ? fullRange / distance * weapon->damageReductionMultiplier : 1.0f;
}

}  // namespace driftline::fennic

/*
 * Flies a bullet in its frame updates and settles what it strikes in trigger events, while physics
 * steps record the stretch just covered. A plain bullet ends at the first victim other than the
 * player, whereas an explosive one flies on through whatever is not solid. A solid surface or the
 * end of its duration finishes either kind through DestroyProjectile, where spent keeps a second
 * call from exploding again.
 */
#include "shooter/weapons/bullet.h"

#include "shooter/camera/cam_shake.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/damageable.h"

namespace driftline::fennic {
namespace {

constexpr float feltWithin = 10.0f;
constexpr float blastLift = 5.0f;
constexpr float standOff = 0.02f;

}  // namespace

void Bullet::OnFirstFrame() {
    // Otherwise the first physics step would take the default stepEnd as the start of the flight.
    stepEnd = Object().Position();
    // The flight follows Forward, so this turn sets the whole course, and a later change of
    // destination does nothing.
    Object().LookAt(destination);
    CallAfter(duration, &Bullet::DestroyProjectile);
}

void Bullet::OnFrame() {
    Object().Move(Object().Forward() * speed * Time::Delta());
}

void Bullet::OnPhysicsStep() {
    stepStart = std::exchange(stepEnd, Object().Position());
}

/// A touch is reported up to a whole step late, when it may be well past a thin wall.
void Bullet::BackUpToSurface() const {
    if (const auto entry = Physics::Linecast(stepStart, Object().Position(), surface::solid)) {
        Object().SetPosition(entry->point + entry->normal * standOff);
    }
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (spent) {
        return;
    }
    if (explosionOnHit) {
        ShakeNearbyPlayer();
    } else {
        DealDirectHit(other.Object());
    }
    if (surface::solid.Contains(other.Object().Layer())) {
        // Moved back first, because the explosion is centred on the bullet's position, which may
        // by now be behind the wall.
        BackUpToSurface();
        DestroyProjectile();
    }
}

void Bullet::DealDirectHit(const SceneObject& struck) {
    IDamageable* victim = VictimOf(struck);
    // A direct touch does not hurt the player, whatever hurtsPlayer says; that flag counts for
    // blasts.
    if (victim == nullptr || hit || struck.HasTag(tags::player)) {
        return;
    }
    victim->Damage(struck.HasTag(tags::critical) ? criticalMultiplier * damage : damage);
    hit = true;
    DestroyProjectile();
}

void Bullet::ShakeNearbyPlayer() const {
    for (const Collider* collider : Physics::OverlapSphere(Object().Position(), feltWithin)) {
        if (collider->Get<PlayerMovement>() != nullptr) {
            CamShake::FeelExplosionAt(Object().Position());
        }
    }
}

void Bullet::DestroyProjectile() {
    if (explosionOnHit && !spent) {
        Explode();
    }
    Destroy();
}

void Bullet::Destroy() {
    spent = true;
    Object().Destroy();
}

void Bullet::Explode() const {
    explosionVFX.Spawn(Object().Position(), Quat::Look(player ? player->Position() : Vec3::forward));
    for (const Collider* caught : Physics::OverlapSphere(Object().Position(), explosionRadius)) {
        Blast(*caught);
    }
}

void Bullet::Blast(const Collider& caught) const {
    const Vec3 centre = Object().Position();
    auto* victim = caught.Get<IDamageable>();
    if (victim != nullptr && (hurtsPlayer || !caught.Object().HasTag(tags::player))) {
        // Damage falls evenly from the centre to the radius: with a damage of 100 and a radius of
        // 5, an object 2 away takes 60.
        victim->Damage(damage *
                       InverseLerp(explosionRadius, 0.0f, Distance(caught.Object().Position(), centre)));
    }
    if (caught.Get<PlayerMovement>() != nullptr) {
        CamShake::FeelExplosionAt(centre);
    }
    // The push does not depend on damage, so loose bodies that are no victims are thrown too.
    if (auto* body = caught.Get<RigidBody>()) {
        body->AddExplosionForce(explosionForce, centre, explosionRadius, blastLift);
    }
}

}  // namespace driftline::fennic

/*
 * Breaks objects whose health has run out. Damage lowers the health and notes the frame of the
 * fatal hit, and OnFrame calls Die in a later frame. The overrides of Die leave their own remains
 * and end with Destructible::Die, which drops the loot and destroys the object. A barrel also
 * damages what it reaches, which can set off further barrels.
 */
#include "shooter/enemies/destructible.h"

#include "shooter/camera/cam_shake.h"
#include "shooter/managers/sound_manager.h"
#include "shooter/movement/player_movement.h"

namespace driftline::fennic {
namespace {

constexpr float breakingPitchVariation = 0.1f;
constexpr float nearestDistance = 0.1f;
constexpr float blastLift = 5.0f;

}  // namespace

void Destructible::Damage(float damage) {
    // Records the fatal hit alone; later hits on an object with no health left don't postpone its
    // end.
    if (health > 0.0f && health <= damage) {
        finishedInFrame = Time::FrameCount();
    }
    health -= damage;
}

void Destructible::OnFrame() {
    // Waiting out the frame makes a row of barrels go off one by one, whatever their order in the scene.
    if (health <= 0.0f && Time::FrameCount() > finishedInFrame) {
        Die();
    }
}

void Destructible::Die() {
    Leave(lootInside);
    Object().Destroy();
}

void Destructible::Leave(const Template& remains) const {
    remains.Spawn(Object().Position(), Quat::identity);
}

void Destructible::PlayBreakingSound() const {
    SoundManager::Play(destroyedSFX, 0.0f, breakingPitchVariation);
}

void Crate::Die() {
    Leave(destroyedObject);
    PlayBreakingSound();
    Destructible::Die();
}

void ExplosiveBarrel::Die() {
    PlayBreakingSound();
    // Looked up before anything spawns, so the remains and the loot are not caught in the blast.
    const std::vector<Collider*> inReach = Physics::OverlapSphere(Object().Position(), explosionRadius);
    Leave(destroyedObject);
    Leave(explosionVFX);
    for (const Collider* caught : inReach) {
        Blast(*caught);
    }
    Destructible::Die();
}

void ExplosiveBarrel::Blast(const Collider& caught) const {
    const Vec3 centre = Object().Position();
    const float distance = Distance(caught.Object().Position(), centre);
    if (auto* body = caught.Get<RigidBody>()) {
        // The added distance keeps the divisor above zero: a force of 100 gives 1000 at the centre
        // and about 91 at one metre.
        const float impulse = explosionForce / (distance + nearestDistance);
        body->AddExplosionForce(impulse, centre, explosionRadius, blastLift, ForceMode::Impulse);
    }
    if (auto* victim = caught.Get<IDamageable>()) {
        // A damage of 50 becomes 25 at two metres, and 500 at 0.1 metres or closer.
        victim->Damage(damage / std::max(distance, nearestDistance));
    }
    if (caught.Get<PlayerMovement>() != nullptr) {
        CamShake::FeelExplosionAt(centre);
    }
}

}  // namespace driftline::fennic

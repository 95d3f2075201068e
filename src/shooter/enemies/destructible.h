#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "shooter/player/damageable.h"

namespace driftline::fennic {

/// Breaks in its next frame once its health is gone, and leaves its loot.
class Destructible : public Component, public IDamageable {
public:
    float health = 0.0f;
    float maxHealth = 0.0f;
    Template lootInside;
    AudioClipPtr destroyedSFX;

    void Damage(float damage) final;
    virtual void Die();

protected:
    void Leave(const Template& remains) const;
    void PlayBreakingSound() const;

private:
    void OnFirstFrame() override { health = maxHealth; }
    void OnFrame() override;

    std::int64_t finishedInFrame = -1;
};

class Crate : public Destructible {
public:
    Template destroyedObject;

    void Die() override;
};

class ExplosiveBarrel : public Destructible {
public:
    float explosionRadius = 0.0f;
    float explosionForce = 0.0f;
    float damage = 0.0f;  ///< At one metre; it falls with the distance.
    Template destroyedObject;
    Template explosionVFX;

    void Die() override;

private:
    void Blast(const Collider& caught) const;
};

}  // namespace driftline::fennic

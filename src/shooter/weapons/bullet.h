#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/template.h"

namespace driftline::fennic {

/// A projectile: a trigger on a rigid body that flies straight at its destination.
class Bullet : public Component, public TriggerListener {
public:
    float speed = 0.0f;
    float damage = 0.0f;  ///< Of a direct hit, or at the centre of its explosion.
    Vec3 destination;
    bool gravity = false;
    Ref<SceneObject> player;
    bool hurtsPlayer = false;
    bool explosionOnHit = false;
    Template explosionVFX;
    float explosionRadius = 0.0f;
    float explosionForce = 0.0f;
    float criticalMultiplier = 0.0f;
    float duration = 0.0f;

    /// Explodes first, if it is explosive.
    void DestroyProjectile();
    void Destroy();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void DealDirectHit(const SceneObject& struck);
    void BackUpToSurface() const;
    void ShakeNearbyPlayer() const;
    void Explode() const;
    void Blast(const Collider& caught) const;

    Vec3 stepStart;  ///< The stretch of its flight that the physics is looking at.
    Vec3 stepEnd;
    bool hit = false;
    bool spent = false;  ///< It is still there until the frame ends, and must not strike again.
};

}  // namespace driftline::fennic

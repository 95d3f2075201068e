#pragma once

#include "engine/scene/component.h"

namespace driftline::fennic {

/// Shakes its object by noise, as hard as the trauma that shots and explosions have left.
class CamShake : public Component {
public:
    float power = 16.0f;  ///< How fast the noise runs.
    float movementAmount = 0.8f;
    float rotationAmount = 17.0f;  ///< Degrees for each metre of movement.
    float traumaDepthMag = 0.6f;
    float traumaDecay = 1.3f;

    static CamShake* instance() { return _instance; }
    /// An explosion there shakes the view, if the scene has a camera shake.
    static void FeelExplosionAt(Vec3 point);

    float Trauma() const { return trauma; }
    void SetTrauma(float value) { trauma = Clamp01(value); }

    void Shake(float amount, float newPower, float newMovementAmount, float newRotationAmount);
    void ShootShake(float amount);
    void ExplosionShake(float distance);
    /// Noise in -1..1.
    float GetFloat(float seed) const;

private:
    void OnCreate() override { _instance = this; }
    void OnFrame() override;

    Vec3 NextOffset(float dt);

    static inline Ref<CamShake> _instance;
    float trauma = 0.0f;
    float timeCounter = 0.0f;
};

}  // namespace driftline::fennic

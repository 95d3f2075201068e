#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace driftline::fennic {

class WeaponController;

/// The kick of one shot, as curves over 0..1.
struct ProceduralShot_SO {
    struct Translation {
        Curve xTranslation;
        Curve yTranslation;
        Curve zTranslation;
    };

    struct Rotation {
        Curve xRotation;
        Curve yRotation;
        Curve zRotation;
    };

    float playSpeed = 0.0f;
    Translation translation;
    Vec3 translationDistance;
    float aimingTranslationMultiplier = 0.0f;
    Rotation rotation;
    Vec3 rotationDistance;  ///< Degrees.
    float aimingRotationMultiplier = 0.0f;
};

using ShotPatternPtr = std::shared_ptr<const ProceduralShot_SO>;

/// Plays a kick on its object, and keeps the last pose until the next shot.
class ProceduralShot : public Component {
public:
    Ref<WeaponController> weapon;

    static ProceduralShot* Instance() { return _instance; }

    void Shoot(ShotPatternPtr shot);

private:
    void OnCreate() override { _instance = this; }
    void OnFrame() override;

    void SampleCurves();

    static inline Ref<ProceduralShot> _instance;
    ShotPatternPtr pattern;
    bool shoot = false;
    float timer = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float xRot = 0.0f;
    float yRot = 0.0f;
    float zRot = 0.0f;
};

}  // namespace driftline::fennic

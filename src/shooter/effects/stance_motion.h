#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace driftline::fennic {

class PlayerMovement;
class WeaponController;

/// Cants the weapon while the player crouches without aiming.
class CrouchTilt : public Component {
public:
    Vec3 tiltRot;  ///< Euler degrees.
    Vec3 tiltPosOffset;
    float tiltSpeed = 0.0f;
    bool crouching = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<PlayerMovement> player;
    Ref<WeaponController> wp;
    Quat origRot;
    Vec3 origPos;
};

/// Dips on take-off and again on landing.
class JumpMotion : public Component {
public:
    Ref<PlayerMovement> player;
    Curve jumpMotion;
    Curve groundedMotion;
    float distance = 0.0f;
    float rotationAmount = 0.0f;
    float evaluationSpeed = 0.0f;

private:
    void OnFrame() override;

    void Follow(float phase, float pitchAmount);

    float motion = 0.0f;   ///< The place on the curve while in the air.
    float motion2 = 0.0f;  ///< The same since landing.
};

}  // namespace driftline::fennic

/*
 * Declares the settings of two sway methods, the resting pose that the simple one works from, and
 * a member pointer that is set on the first frame, so a later change of swayMethod has no effect.
 */
#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace driftline::fennic {

class WeaponController;

/// Lets the weapon trail behind the turning view.
class WeaponSway : public Component {
public:
    enum class SwayMethod { Simple, PivotBased };

    SwayMethod swayMethod = SwayMethod::Simple;

    // The simple method
    float amount = 0.02f;
    // Limits the sideways shift before the division for aiming.
    float maxAmount = 0.06f;
    float smoothAmount = 6.0f;
    float tiltAmount = 4.0f;
    // Limits the roll in degrees, also before that division.
    float maxTiltAmount = 5.0f;
    float smoothTiltAmount = 12.0f;

    // The pivot-based method
    Ref<SceneObject> pivot;
    float swaySpeed = 0.0f;
    Vec2 swayMovementAmount;
    Vec2 swayRotationAmount;
    float swayTiltAmount = 0.0f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void SimpleSway();
    void PivotSway();

    void (WeaponSway::*sway)() = nullptr;
    Ref<WeaponController> player;
    Ref<RigidBody> rb;
    Vec3 initialPosition;
    Quat initialRotation;
    float InputX = 0.0f;
    float InputY = 0.0f;
    // SimpleSway divides by this, so it must not be zero.
    float playerMultiplier = 1.0f;
};

}  // namespace driftline::fennic

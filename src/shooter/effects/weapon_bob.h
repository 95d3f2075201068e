#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace driftline::fennic {

class PlayerMovement;

/// Swings the weapon with the stride. In the air it keeps its last pose.
class WeaponBob : public Component {
public:
    enum class BobMethod { Original, Detailed };

    BobMethod bobMethod = BobMethod::Original;
    Ref<fennic::PlayerMovement> PlayerMovement;
    float distance = 1.0f;  ///< The one setting of the original method; the rest are the detailed one's.
    Vec3 rotationMultiplier;
    float translationSpeed = 0.0f;
    float rotationSpeed = 0.0f;
    Vec3 movementLimit;
    Vec3 bobLimit;
    float aimingMultiplier = 0.0f;

    float bobSin() const { return std::sin(bobSpeed); }
    float bobCos() const { return std::cos(bobSpeed); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void OriginalBob();
    void DetailedBob();
    Vec3 StrideOffset() const;
    Vec3 StrideAngles() const;

    void (WeaponBob::*bob)() = nullptr;
    Ref<RigidBody> rb;
    float speed = 1.0f;
    float timer = 0.0f;
    float movement = 0.0f;
    Vec3 midPoint;
    Quat startRot;
    float bobSpeed = 0.0f;  ///< The phase of the stride, in radians.
    Vec3 bobPos;
    Vec3 bobRot;
};

}  // namespace driftline::fennic

#pragma once

#include "engine/physics/rigid_body.h"

namespace driftline {

/// A moving obstacle whose joint hangs from a fixed hinge. It is driven by accelerations, so its mass decides
/// only how hard it hits.
class CrashProp : public Component {
public:
    Ref<SceneObject> hingePoint;
    Ref<RigidBody> rigid;

    void SetAuthoringDefaults();
    void CreateHinge();
    void AttachHinge(RigidBody& hingeRigid);

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    virtual void Drive(RigidBody& body) const = 0;
};

/// Swings to and fro.
class VKTA_CrashHammer : public CrashProp {
public:
    Vec3 torque;          ///< A push along its own axes, for all its name.
    float length = 1.0f;  ///< Scales the push.
    float speed = 1.0f;   ///< Radians of its cycle in a second.

private:
    void Drive(RigidBody& body) const override;
};

/// Stamps along its own up axis.
class VKTA_CrashPress : public CrashProp {
public:
    float length = 1.0f;  ///< The strongest acceleration.
    float speed = 1.0f;   ///< Radians of its cycle in a second.

private:
    void Drive(RigidBody& body) const override;
};

/// Spins steadily.
class VKTA_CrashShredder : public CrashProp {
public:
    Vec3 direction;  ///< In its own space.
    float force = 1.0f;

private:
    void Drive(RigidBody& body) const override;
};

}  // namespace driftline

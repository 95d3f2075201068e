#pragma once

#include "engine/core/rotation.h"

namespace driftline {

/// A working copy of a body's velocity, with what it takes to push it. All in world space.
struct BodyMotion {
    Vec3 linear{};
    Vec3 angular{};
    Pose center{};  ///< The centre of mass, with the body's rotation.
    float mass = 1.0f;
    Vec3 inverseMass{};     ///< Along the world's axes; 0 where it is frozen.
    Vec3 inverseInertia{};  ///< About the body's own axes; 0 where it is frozen.

    Vec3 VelocityAt(Vec3 point) const { return linear + Cross(angular, point - center.position); }
    Vec3 VelocityChange(Vec3 impulse) const { return Scaled(impulse, inverseMass); }
    Vec3 SpinChange(Vec3 angularImpulse) const {
        return center.rotation * Scaled(center.rotation.Inverse() * angularImpulse, inverseInertia);
    }

    void Push(Vec3 impulse, Vec3 point) {
        linear += VelocityChange(impulse);
        angular += SpinChange(Cross(point - center.position, impulse));
    }
};

}  // namespace driftline

#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace driftline {

struct ContactPoint {
    Vec3 point{};
    Vec3 normal{};  ///< Toward the receiver: up, for something that stands on the ground.
};

/// One step of the touch between the receiver's body and another body or static collider. It holds only
/// during the notification.
struct Collision {
    Collider* collider = nullptr;  ///< The other side's.
    Collider* ownCollider = nullptr;
    RigidBody* body = nullptr;                 ///< The other side's; null for static scenery.
    std::span<const ContactPoint> contacts{};  ///< Empty when the contact ends.
    Vec3 impulse{};                            ///< Newton-seconds, on the receiver.
    Vec3 relativeVelocity{};                   ///< The other side's less the receiver's, before the impact.

    /// The other body's object, or the other collider's when it has no body.
    SceneObject& Object() const;
};

/// For a component on a body's object, or on a collider's that has no body. Disabled components are told too.
/// Deactivating or destroying either side sends no end.
class ContactListener {
public:
    virtual void OnContactBegin(const Collision& /*collision*/) {}
    /// In every later step of the touch, even while the body sleeps.
    virtual void OnContactStay(const Collision& /*collision*/) {}
    virtual void OnContactEnd(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

/// For a component on the object of either collider, or of its body. At least one of the two is a trigger,
/// and at least one is on a body or is a character controller. Disabled components are told too. Deactivating
/// or destroying either collider sends no exit.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later step of the overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace driftline

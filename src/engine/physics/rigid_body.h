#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace driftline {

class BodyProxy;

/// Force and Acceleration act for one step; Acceleration and VelocityChange disregard the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

struct FrozenAxes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr FrozenAxes All() { return {true, true, true}; }
    bool operator==(const FrozenAxes&) const = default;
};

/// Moves its object by the laws of physics. The colliders on and below the object form its shape. Every field
/// may be written at any time and counts from the next step; writing the object's transform moves the body.
class RigidBody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;   ///< Follows its transform, and pushes other bodies without feeling them.
    bool interpolate = false;   ///< Between steps the transform glides, at most one step behind.
    FrozenAxes frozenPosition;  ///< World axes.
    FrozenAxes frozenRotation;  ///< The body's own axes.
    Vec3 velocity;              ///< Of the centre of mass.
    Vec3 angularVelocity;       ///< Radians a second, about world axes.
    float maxAngularVelocity = 7.0f;

    RigidBody();
    ~RigidBody() override;

    /// Forces add up until the next step consumes them. A body on an inactive object ignores them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    /// Fades to nothing at the radius (never, with a radius of 0). The lift lowers where it seems to come
    /// from.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// Metres along the body's own axes, whatever its scale. Until it is set, the middle of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 localPoint) { chosenCenterOfMass = localPoint; }
    void ResetCenterOfMass() { chosenCenterOfMass.reset(); }
    Vec3 WorldCenterOfMass() const;
    /// Works the inertia out afresh from the colliders.
    void ResetInertiaTensor();

    /// The velocity along the body's own axes.
    Vec3 LocalVelocity() const { return Object().DirectionToLocal(velocity); }
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// Where the simulation has the body; an interpolated transform trails it.
    Vec3 Position() const;
    Quat Rotation() const;
    void MovePosition(Vec3 position) { Object().SetPosition(position); }
    void MoveRotation(Quat rotation) { Object().SetRotation(rotation); }

    /// A sleeping body stays put until it is touched, pushed or moved. A body on wheels never sleeps.
    void Sleep();
    void WakeUp() { asleep = false; }
    bool IsSleeping() const { return asleep; }

private:
    friend class BodyProxy;

    /// What the next step adds.
    struct Pushes {
        Vec3 impulse;
        Vec3 angularImpulse;
        Vec3 spinChange;

        bool operator==(const Pushes&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    bool Accepts(Vec3 push) const;

    Pushes pushes;
    std::optional<Vec3> chosenCenterOfMass;
    bool asleep = false;
    std::unique_ptr<BodyProxy> proxy;
};

}  // namespace driftline

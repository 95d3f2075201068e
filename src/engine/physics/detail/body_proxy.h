#pragma once

#include "engine/physics/detail/body_motion.h"
#include "engine/physics/detail/body_pose.h"
#include "engine/physics/detail/body_shape.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/wheel_set.h"
#include "engine/physics/rigid_body.h"

namespace driftline {

/// The simulation's side of a live body. The component holds the state: it goes to Bullet before each step
/// and comes back after it.
class BodyProxy {
public:
    explicit BodyProxy(RigidBody& body);
    ~BodyProxy();

    /// Null unless the body is live.
    static BodyProxy* Of(const RigidBody* body) { return body != nullptr ? body->proxy.get() : nullptr; }
    /// On the object or above it.
    static BodyProxy* Nearest(const SceneObject* object);

    RigidBody& Owner() const { return body; }
    SceneObject& Object() const { return body.Object(); }
    std::uint64_t Serial() const { return serial; }
    BodyShape& Shape() { return shape; }
    BodyPose& Place() { return pose; }
    WheelSet& Wheels() { return wheels; }
    btRigidBody& Bullet() { return bullet; }
    bool IsDynamic() const { return !body.isKinematic && !riding; }
    Vec3 VelocityBeforeStep() const { return velocityBeforeStep; }
    /// From the velocity that the last step ended with.
    Vec3 VelocityAt(Vec3 point) const;
    Pose CenterPose() const { return Compose(pose.Simulated(), {shape.CenterOfMass()}); }

    /// Looks for the body above this one.
    void FindCarrier() { carrier = Nearest(Object().Parent()); }
    int Depth() const { return carrier != nullptr ? carrier->Depth() + 1 : 0; }
    void Settle();
    void ShowAfterStep();
    void ShowBetweenSteps(float fraction);

    void BeginStep(float step);
    void EndStep();

    bool riding = false;  ///< A joint carries it.

private:
    void RefreshShapeAndMass();
    void FollowKinematically(float step, bool moved);
    bool StaysAsleep(bool moved);
    BodyMotion MotionWithForces(float step) const;
    Vec3 InverseInertia() const;
    void HoldBackFromTunnelling(const Pose& start);
    bool Interpolates() const;

    RigidBody& body;
    Simulation& simulation;
    std::uint64_t serial;
    BodyProxy* carrier = nullptr;
    BodyPose pose;
    BodyShape shape;
    WheelSet wheels;
    Solidity solidity = Solidity::Dynamic;
    bool hadGravity;
    Vec3 velocityBeforeStep;
    btRigidBody bullet;
};

}  // namespace driftline

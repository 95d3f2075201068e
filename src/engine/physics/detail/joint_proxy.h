#pragma once

#include <optional>

#include "engine/physics/configurable_joint.h"
#include "engine/physics/detail/body_proxy.h"

namespace driftline {

/// The simulation's side of a joint. It outlasts deactivation, so that the rest pose does too.
class JointProxy {
public:
    explicit JointProxy(ConfigurableJoint& joint) : joint(joint) {}

    void Enable();
    void Disable();
    /// A body is about to go.
    void Forget(const BodyProxy& body);

    /// Before the bodies begin the step: catches up with the joint's settings.
    void Refresh();
    void BeginStep();
    /// After the bodies have ended the step.
    void EndStep();

private:
    enum class Hold { Nothing, Mutual, OneWay, Ride };

    /// The settings that the rest pose depends on.
    struct Mounting {
        Identity connectedBody;
        Vec3 anchor;
        Vec3 axis;
        Vec3 secondaryAxis;
        std::optional<Vec3> connectedAnchor;

        bool operator==(const Mounting&) const = default;
    };

    struct Link {
        Hold hold = Hold::Nothing;
        BodyProxy* own = nullptr;
        BodyProxy* connected = nullptr;  ///< Null is the world.
        JointMotions motions;
        JointLimits limits;

        bool operator==(const Link&) const = default;
    };

    Mounting WantedMounting() const;
    Hold WantedHold(const BodyProxy& own, const BodyProxy* connected) const;
    void CaptureRestPose(BodyProxy& own, BodyProxy* connected);
    void CatchUpWithTeleport();
    void Tie();
    void Untie();
    void SetTouchingIgnored(bool ignored) const;
    void BuildConstraint();
    bool IsPinned() const;
    Pose ConnectedFrameInWorld() const;
    void MoveToRestPose() const;

    ConfigurableJoint& joint;
    std::optional<Mounting> mounting;
    Pose ownFrame;  ///< The anchor and axes on each body.
    Pose connectedFrame;
    Link link;
    btEmptyShape noShape;
    /// A kinematic double of the connected body, which the joint pulls at in vain.
    std::unique_ptr<btRigidBody> standIn;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    ListLink<JointProxy> listLink{this};
};

}  // namespace driftline

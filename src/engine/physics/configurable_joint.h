#pragma once

#include "engine/physics/rigid_body.h"

namespace driftline {

class JointProxy;

enum class JointMotion { Locked = 0, Limited = 1, Free = 2 };

struct SoftLimit {
    float limit = 0.0f;  ///< Metres or degrees.
    float bounciness = 0.0f;
    float contactDistance = 0.0f;

    bool operator==(const SoftLimit&) const = default;
};

/// Along and about the joint's axes: x is `axis` and y is `secondaryAxis`.
struct JointMotions {
    JointMotion x = JointMotion::Free;
    JointMotion y = JointMotion::Free;
    JointMotion z = JointMotion::Free;
    JointMotion angularX = JointMotion::Free;
    JointMotion angularY = JointMotion::Free;
    JointMotion angularZ = JointMotion::Free;

    static constexpr JointMotions All(JointMotion motion) {
        return {motion, motion, motion, motion, motion, motion};
    }
    bool operator==(const JointMotions&) const = default;
};

/// The angles are those of the joint's own body against the connected one, signed like Quat::AngleAxis.
struct JointLimits {
    SoftLimit linear{};
    SoftLimit lowAngularX{};
    SoftLimit highAngularX{};
    SoftLimit angularY{};  ///< To either side.
    SoftLimit angularZ{};

    bool operator==(const JointLimits&) const = default;
};

/// Ties the body on its object to another body, or to the world. The two do not collide with each other.
/// Every field may be written at any time. The rest pose is where the bodies stand in the first step after
/// the connected body, an anchor or an axis has changed; changing motions or limits keeps it.
class ConfigurableJoint : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< Null holds to the world.
    Vec3 anchor;                   ///< In the object's own space.
    Vec3 axis = Vec3::right;
    Vec3 secondaryAxis = Vec3::up;
    bool configuredInWorldSpace = false;  ///< The two axes are world directions at the rest pose.
    bool autoConfigureConnectedAnchor = true;
    Vec3 connectedAnchor;  ///< In the connected object's space, or the world's; read only when not automatic.
    JointMotions motions;
    JointLimits limits;
    /// At 0 the connected body does not feel the joint. If all motions are locked as well, this body simply
    /// rides along and touches nothing.
    float connectedMassScale = 1.0f;

    ConfigurableJoint();
    ~ConfigurableJoint() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<JointProxy> proxy;
};

}  // namespace driftline

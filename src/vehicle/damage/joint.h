#pragma once

#include "engine/physics/configurable_joint.h"

namespace driftline {

/// A joint's settings and its object's place, kept so that a part which has come off can be put back.
struct VKTA_Joint {
    Ref<RigidBody> connectedBody;
    Vec3 anchor;
    Vec3 axis = Vec3::right;

    JointMotion jointMotionAngularX = JointMotion::Locked;
    JointMotion jointMotionAngularY = JointMotion::Locked;
    JointMotion jointMotionAngularZ = JointMotion::Locked;
    JointMotion jointMotionX = JointMotion::Locked;
    JointMotion jointMotionY = JointMotion::Locked;
    JointMotion jointMotionZ = JointMotion::Locked;

    SoftLimit linearLimit;
    SoftLimit lowAngularXLimit;
    SoftLimit highAngularXLimit;
    SoftLimit angularYLimit;
    SoftLimit angularZLimit;

    Vec3 orgLocalPosition;
    Quat orgLocalRotation;
    Ref<SceneObject> orgParent;

    void GetProperties(const ConfigurableJoint& joint);
    /// Puts the joint's object back in its place as well.
    void SetProperties(ConfigurableJoint& targetJoint) const;
    JointMotions Motions() const;
    static void LockPart(ConfigurableJoint& joint) { joint.motions = JointMotions::All(JointMotion::Locked); }
};

}  // namespace driftline

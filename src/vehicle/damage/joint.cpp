/*
 * Copies a joint's settings and its object's parent and local pose into a plain record, and writes
 * them back to a joint later. The record has to be taken while the part is still mounted and its
 * motions are unlocked, since whatever holds at that moment is what gets restored.
 */
#include "vehicle/damage/joint.h"

namespace driftline {

// The whole record is assigned anew, so nothing from an earlier reading survives.
void VKTA_Joint::GetProperties(const ConfigurableJoint& joint) {
    *this = {.connectedBody = joint.connectedBody,
             .anchor = joint.anchor,
             .axis = joint.axis,
             .jointMotionAngularX = joint.motions.angularX,
             .jointMotionAngularY = joint.motions.angularY,
             .jointMotionAngularZ = joint.motions.angularZ,
             .jointMotionX = joint.motions.x,
             .jointMotionY = joint.motions.y,
             .jointMotionZ = joint.motions.z,
             .linearLimit = joint.limits.linear,
             .lowAngularXLimit = joint.limits.lowAngularX,
             .highAngularXLimit = joint.limits.highAngularX,
             .angularYLimit = joint.limits.angularY,
             .angularZLimit = joint.limits.angularZ,
             .orgLocalPosition = joint.Object().LocalPosition(),
             .orgLocalRotation = joint.Object().LocalRotation(),
             .orgParent = joint.Object().Parent()};
}

void VKTA_Joint::SetProperties(ConfigurableJoint& targetJoint) const {
    // The recorded pose is relative to this parent, so the parent is set first.
    targetJoint.Object().SetParent(orgParent);
    targetJoint.Object().SetLocalPose({orgLocalPosition, orgLocalRotation});
    targetJoint.connectedBody = connectedBody;
    targetJoint.anchor = anchor;
    targetJoint.axis = axis;
    targetJoint.motions = Motions();
    targetJoint.limits = {linearLimit, lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit};
}

JointMotions VKTA_Joint::Motions() const {
    // Filled by position, linear motions before angular ones, whereas the record declares the
    // angular ones first. All six share a type, so a swap would compile unnoticed.
    return {jointMotionX,        jointMotionY,        jointMotionZ,
            jointMotionAngularX, jointMotionAngularY, jointMotionAngularZ};
}

}  // namespace driftline

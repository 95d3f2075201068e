/*
 * Closes part of the gap to the target's yaw and height on each physics step, then places the
 * object `distance` behind the target.
 */
#include "traffic/brix_traffic_system/example/camera_follow.h"

namespace driftline::BrixTrafficSystem {

void CameraFollow::OnPhysicsStep() {
    if (!target) {
        return;
    }
    wantedRotationAngle = target->EulerAngles().y;
    wantedHeight = target->Position().y + height;
    // With a step of 0.02 s and a damping of 3, 0.06 of the remaining angle is closed.
    currentRotationAngle =
        LerpAngle(Object().EulerAngles().y, wantedRotationAngle, rotationDamping * Time::Delta());
    currentHeight = Lerp(Object().Position().y, wantedHeight, heightDamping * Time::Delta());
    currentRotation = Quat::Yaw(currentRotationAngle);
    Object().SetPosition(
        (target->Position() - currentRotation * Vec3::forward * distance).WithY(currentHeight));
    if (shouldRotate) {
        Object().LookAt(target->Position());
    }
}

}  // namespace driftline::BrixTrafficSystem

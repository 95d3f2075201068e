/*
 * Advances a heading each frame and sets the object back from the target along it, so that it
 * keeps facing the target's origin at the set distance.
 */
#include "vehicle_control/camera/camera_car_selection.h"

namespace driftline {

void VKTA_CameraCarSelection::OnFirstFrame() {
    x = Object().EulerAngles().y;
    y = Object().EulerAngles().x;
}

void VKTA_CameraCarSelection::AfterFrame() {
    if (!target) {
        return;
    }
    x += speed / 2.0f * Time::Delta();
    const Quat rotation = Quat::Euler(y, x, 0.0f);
    Object().SetWorldPose({target->Position() + rotation * Vec3::back * distance, rotation});
}

}  // namespace driftline

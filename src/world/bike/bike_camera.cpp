/*
 * Places the camera after the frame's other movement, from the target's position and yaw alone.
 */
#include "world/bike/bike_camera.h"

#include "engine/physics/physics.h"

namespace driftline {
namespace {

constexpr float cameraRadius = 0.25f;

}  // namespace

void BikeCamera::AfterFrame() {
    if (!target) {
        return;
    }
    // The first frame after enabling uses a factor of 1 and snaps behind the target; later ones
    // ease.
    yaw = LerpAngle(yaw, target->EulerAngles().y,
                    std::exchange(placed, true) ? swingRate * Time::Delta() : 1.0f);
    const Vec3 focus = target->Position() + Vec3::up * lookHeight;
    const Vec3 boom = target->Position() + Quat::Yaw(yaw) * offset - focus;
    const auto obstacle = Physics::SphereCast(focus, cameraRadius, boom, boom.Length());
    // An obstacle shortens the boom to where the sphere touched, keeping its direction.
    Object().SetPosition(focus + (obstacle ? ClampLength(boom, obstacle->distance) : boom));
    Object().SetRotation(Quat::Look(-boom));
}

}  // namespace driftline

/*
 * One camera rig adds up touch drags into angles and closes in on its target in physics steps. The
 * other is placed after the frame, behind its pivot and no farther than a sphere cast finds room.
 */
#include "world/on_foot/follow_cameras.h"

#include "engine/physics/physics.h"
#include "world/on_foot/touch_controls.h"

namespace driftline {
namespace {

constexpr float lensRadius = 0.3f;
constexpr float extendSpeed = 6.0f;

}  // namespace

void CameraController_Me::OnPhysicsStep() {
    const Vec2 turn = touchField->TouchDist * Time::Delta() * mouseSpeed;
    xRotation = Clamp(xRotation - turn.y, minX, maxX);
    yRotation += turn.x;
    Object().SetLocalRotation(Quat::Yaw(yRotation));
    Object().Child(0)->SetLocalRotation(Quat::Euler(xRotation, 0.0f, 0.0f));
    if (PlayerTarget) {
        // Half of the gap goes at each step: 4 becomes 2, then 1.
        Object().SetPosition(Lerp(Object().Position(), PlayerTarget->Position(), 0.5f));
    }
}

// It gives way to a wall at once, and eases out again.
void CameraBoom::AfterFrame() {
    if (!pivot) {
        return;
    }
    const Vec3 root = pivot->Position() + offset;
    const Vec3 back = -Object().Forward();
    const std::optional<RayHit> wall =
        Physics::SphereCast(root, lensRadius, back, length, obstacles, Triggers::Skip);
    // With reach at 4.5 and a wall at 2, it is 2 in the same frame.
    reach = std::min(reach + extendSpeed * Time::Delta(), wall ? wall->distance : length);
    Object().SetPosition(root + back * reach);
}

}  // namespace driftline

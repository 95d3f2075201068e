/*
 * Holds the camera on a sphere around its target. Drags and the automatic turn add to the same two
 * angles, which AfterFrame makes into a pose. Pitch is limited there and not in OnDrag.
 */
#include "career/showroom_camera.h"

#include "engine/core/log.h"

namespace driftline {
namespace {

constexpr float degreesPerPixel = 0.02f;  ///< Times the drag speed.
constexpr float followRate = 10.0f;

}  // namespace

void ZK_ShowroomCamera::OnDrag(const PointerEventData& pointerData) {
    // At the default drag speed of 10 a pixel turns 0.2 degrees.
    orbitX += pointerData.delta.x * dragSpeed * degreesPerPixel;
    orbitY -= pointerData.delta.y * dragSpeed * degreesPerPixel;
}

float ZK_ShowroomCamera::ClampAngle(float angle, float min, float max) {
    // Takes off one full turn at most: 370 becomes 10 before the clamp.
    return Clamp(std::abs(angle) > 360.0f ? angle - Sign(angle) * 360.0f : angle, min, max);
}

void ZK_ShowroomCamera::AfterFrame() {
    if (!target) {
        Log::Warning("Camera target not found!");
        SetEnabled(false);
        return;
    }
    if (orbitingNow) {
        orbitX += Time::Delta() * orbitSpeed;
    }
    orbitY = ClampAngle(orbitY, minY, maxY);
    const Quat rotation = Quat::Euler(orbitY, orbitX, 0.0f);
    const Vec3 position = target->Position() + rotation * Vec3::back * distance;
    // Unscaled time keeps the camera following while game time is stopped; a t of 1 jumps straight
    // there.
    const float t = smooth ? Time::UnscaledDelta() * followRate : 1.0f;
    Object().SetWorldPose({Lerp(Object().Position(), position, t), Slerp(Object().Rotation(), rotation, t)});
}

}  // namespace driftline

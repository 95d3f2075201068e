/*
 * Hands the queue one flare per submission, at the object's position.
 */
#include "engine/render/lens_flare.h"

#include "engine/render/draw_queue.h"

namespace driftline {

Bounds LensFlare::WorldBounds() const {
    return {Object().Position(), Vec3::one * (size * 0.5f)};
}

void LensFlare::Submit(DrawQueue& queue) {
    const Vec3 toCamera = (queue.CurrentView().pose.position - Object().Position()).Normalized();
    // Sixty degrees off the forward axis leaves half the strength; 90 or more leaves none.
    const float facing = facesForward ? Clamp01(Dot(toCamera, Object().Forward())) : 1.0f;
    queue.AddFlare(Object().Position(), size, color, brightness * brightnessScale * facing);
}

}  // namespace driftline

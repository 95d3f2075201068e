#include "engine/render/lens_flare.h"

#include "engine/render/draw_queue.h"

namespace driftline {

Bounds LensFlare::WorldBounds() const {
    return {Object().Position(), Vec3::one * (size * 0.5f)};
}

void LensFlare::Submit(DrawQueue& queue) {
    queue.AddFlare(Object().Position(), size, color, brightness * brightnessScale);
}

}  // namespace driftline

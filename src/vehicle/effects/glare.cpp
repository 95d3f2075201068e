/*
 * Measures the main camera's angle and nearness to a shining object, by which lamps and exhausts
 * scale their flares.
 */
#include "vehicle/effects/glare.h"

#include "engine/render/camera.h"

namespace driftline {
namespace {

constexpr float referenceDistance = 4.0f;
// Avoids dividing by zero with the camera on the source; nearness peaks at 4 / 0.01 = 400.
constexpr float shortestDistance = 0.01f;

}  // namespace

std::optional<Glare> Glare::From(const SceneObject& source) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Vec3 toCamera = camera->Object().Position() - source.Position();
    return Glare{.angle = Angle(source.Forward(), toCamera),
                 .nearness = referenceDistance / std::max(toCamera.Length(), shortestDistance)};
}

}  // namespace driftline

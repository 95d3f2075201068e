/*
 * Picks the point and spot lights worth drawing for a view and packs them for the surface shader.
 * Gather runs once the view is known: it drops faint, distant and unseen lights, and keeps the
 * most important ones in order. Reaching then filters that list for one item, so its results
 * depend on the last Gather.
 */
#include "engine/render/device/local_lights.h"

#include "engine/render/light.h"
#include "engine/render/render_scene.h"

namespace driftline {

namespace {

constexpr int mostInView = 24;
constexpr float faintestAtNight = 0.02f;
/// Brake lights and flames hardly show on sunlit ground, and would double the cost of all that is near them.
constexpr float faintestByDay = 1.25f;
constexpr float fullSunlight = 0.75f;
/// Metres beyond its range at which a light has faded out for the camera, and the length of that fade.
constexpr float sightDistance = 70.0f;
constexpr float fadeLength = 25.0f;
/// The share of a spot's angle that is at full strength.
constexpr float spotCore = 0.45f;

float Preference(LightRenderMode mode) {
    if (mode == LightRenderMode::Automatic) {
        return 1.0f;
    }
    return mode == LightRenderMode::PerPixel ? 2.0f : 0.5f;
}

std::array<Vec4, LocalLights::vectorsPerLight> ShaderValues(const Light& light, float brightness) {
    Vec4 cone{Vec3::zero, 1.0f};
    if (light.kind == LightKind::Spot) {
        const float halfAngle = Clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f * degreesToRadians;
        // Makes the strength, a dot product with the first three values plus the fourth, 0 at the
        // rim and 1 at the core. A 60 degree spot has its rim at 30 and its core at 13.5 degrees,
        // so the slope is about 9.4. The clamp above keeps the divisor from reaching 0.
        const float slope = 1.0f / (std::cos(halfAngle * spotCore) - std::cos(halfAngle));
        cone = {light.Object().Forward() * -slope, -std::cos(halfAngle) * slope};
    }
    return {Vec4{light.Object().Position(), 1.0f / light.range}, ToLinear(light.color) * brightness, cone};
}

}  // namespace

void LocalLights::Gather(const View& view, float sunlight) {
    // The square keeps the threshold low through dusk: sunlight of 0.375 is half of full, which
    // gives a quarter of the way, about 0.33.
    const float faintest = Lerp(faintestAtNight, faintestByDay, Square(Clamp01(sunlight / fullSunlight)));
    sources.clear();
    for (const Light& light : RenderScene::Current().lights) {
        // A range of 0 would be divided by in ShaderValues.
        if (light.kind == LightKind::Sun || light.Brightness() < faintest || light.range <= 0.0f) {
            continue;
        }
        const Vec3 position = light.Object().Position();
        const float distance = Distance(position, view.pose.position);
        // A light with a range of 10 is at full strength up to 55 m from the camera and gone at 80
        // m.
        const float brightness =
            light.Brightness() * Clamp01((sightDistance + light.range - distance) / fadeLength);
        const bool isNarrow = light.kind == LightKind::Spot && light.spotAngle < 90.0f;
        // A cone narrower than 90 degrees fits in a smaller sphere pushed forward by its own
        // radius, which reaches fewer items.
        const float radius = light.range * (isNarrow ? 0.75f : 1.0f);
        const Vec3 center = position + light.Object().Forward() * (isNarrow ? radius : 0.0f);
        if (brightness >= faintest && view.Sees({center, Vec3::one * radius})) {
            const float importance =
                Preference(light.renderMode) * std::min(brightness, 1.0f) * light.range / (distance + 5.0f);
            sources.push_back(
                {center, radius, importance, light.lightsScenery, ShaderValues(light, brightness)});
        }
    }
    std::ranges::stable_sort(sources, std::greater(), &Source::importance);
    sources.resize(std::min(Count(sources), mostInView));
}

std::span<const Vec4> LocalLights::Reaching(const DrawItem& item, int count) {
    chosen.clear();
    for (const Source& source : sources) {
        const Vec3 gap = item.bounds.ClosestPoint(source.center) - source.center;
        if (gap.LengthSquared() < Square(source.radius) && (source.lightsScenery || !item.IsScenery())) {
            chosen.insert(chosen.end(), source.values.begin(), source.values.end());
        }
    }
    if (!chosen.empty()) {
        // Cuts as well as fills: with a count of 4, six lights shrink from 18 vectors to 12,
        // losing the least important, and one light grows from 3 to 12.
        chosen.resize(static_cast<std::size_t>(count) * vectorsPerLight);
    }
    return chosen;
}

}  // namespace driftline

/*
 * Paints the sky behind a view with a single triangle: a gradient from horizon to zenith, the sun
 * with its glare, and stars and clouds if wanted. Sunlight::Current reads the scene's sun, and
 * Draw turns it, the sky's settings and the camera's axes into uniforms. The vertex shader makes a
 * ray per corner from those axes, and the fragment shader colours each pixel by the direction of
 * its ray. Programs and the cloud map are made at first need and then kept.
 */
#include "engine/render/device/sky_pass.h"

#include <fmt/core.h>

#include "engine/core/noise.h"
#include "engine/render/light.h"
#include "engine/render/render_scene.h"

namespace driftline {

namespace {

constexpr int cloudMapSize = 256;
constexpr float cloudDrift = 0.0012f;  ///< Repeats of the cloud map a second.

// The triangle lies on the far plane, and its lower edge is raised to `lowestSky`: -1 leaves it
// covering the whole viewport, 0 the upper half.
constexpr const char* vertexShader = R"(
uniform vec4 viewRight, viewUp, viewForward;
uniform vec4 settings[6];
uniform vec4 lowestSky;
out vec3 ray;
flat out vec4 zenith, horizon, cloudColor, towardSun, sunColor, weather;
void main() {
    vec2 corner = screenCorner(gl_VertexID) + vec2(0.0, lowestSky.x + 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = viewForward.xyz + viewRight.xyz * corner.x + viewUp.xyz * corner.y;
    zenith = handedOn(settings[0]);
    horizon = handedOn(settings[1]);
    cloudColor = handedOn(settings[2]);
    towardSun = handedOn(settings[3]);
    sunColor = handedOn(settings[4]);
    weather = handedOn(settings[5]);
}
)";

// The fourth power holds the horizon's colour low: at a height of 0.5 its share is 0.5 to the
// fourth, about 6 percent. The cloud cover fades out near the horizon, where the division by
// height would squeeze the map together.
constexpr const char* fragmentShader = R"(
uniform sampler2D cloudMap;
flat in vec4 zenith, horizon, cloudColor, towardSun, sunColor;
flat in vec4 weather;  // The density at which cloud begins; its drift; the stars' brightness.
in vec3 ray;
out vec4 pixel;

float starlight(vec3 way) {
    vec2 grid = way.xz / (1.0 + abs(way.y)) * 70.0;
    vec3 chance = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    float spot = saturate(1.0 - length(fract(grid) - 0.2 - 0.6 * chance.xy) * 9.0);
    return spot * saturate(chance.z * 4.0 - 2.6) * saturate(way.y * 5.0);
}

void main() {
    vec3 way = normalize(ray);
    float low = 1.0 - saturate(way.y);
    low *= low;
    vec3 color = mix(zenith.rgb, horizon.rgb, low * low);

    float fromSun = 1.0 - dot(way, towardSun.xyz);
    float glare = 0.5 / (1.0 + fromSun * 90.0) + saturate((0.0007 - fromSun) * 9000.0) * 2.0;
    color += sunColor.rgb * glare * saturate(way.y * 12.0);
#if STARS
    color += starlight(way) * weather.z;
#endif
#if CLOUDS
    vec2 density = texture(cloudMap, way.xz / (abs(way.y) + 0.22) * 0.13 + weather.y).rg;
    float cover = saturate((density.r - weather.x) * 11.0) * saturate(way.y * 7.0 - 0.15);
    vec3 cloud = mix(cloudColor.rgb, mix(horizon.rgb, zenith.rgb, 0.2), saturate((density.g - weather.x) * 3.5));
    color = mix(color, cloud, cover * 0.92);
#endif
    pixel = vec4(color, 1.0);
}
)";

/// Red is the density; green is its broad shape alone, which shades the thick of a cloud.
Color PaintCloud(Vec2 uv) {
    // Whole periods make opposite edges of the map meet, which its repetition across the sky
    // relies on. Subtracting a half lets an octave thin the cloud as well as thicken it.
    const auto octave = [uv](int period) {
        const Vec2 point = uv * static_cast<float>(period);
        return TilingPerlinNoise(point.x + 0.37f, point.y + 0.61f, period) - 0.5f;
    };
    const float broad = 0.5f + 0.55f * octave(4) + 0.6f * octave(8);
    return {broad + 0.3f * octave(16) + 0.15f * octave(32) + 0.07f * octave(64), broad, 0.0f};
}

/// The height in the viewport, from -1 to 1, below which every ray points under the horizon.
float LowestSky(Vec3 right, Vec3 up, Vec3 forward) {
    // A ray's height is forward.y + right.y * x + up.y * y, at most forward.y + |right.y| + up.y *
    // y across a row. A level camera gives 0, so the lower half is skipped. If up.y is not
    // positive, as with an orthographic lens, the whole viewport is drawn.
    return up.y > 0.0f ? Clamp(-(forward.y + std::abs(right.y)) / up.y, -1.0f, 1.0f) : -1.0f;
}

}  // namespace

Sunlight Sunlight::Current() {
    const Light* sun = RenderScene::Current().Sun();
    if (sun == nullptr) {
        // Without a sun the default values stand in, so callers need no check of their own.
        return {};
    }
    return {-sun->Object().Forward(), ToLinear(sun->color) * sun->Brightness()};
}

void SkyPass::Draw(const View& view, const SkySettings& sky, const Sunlight& sun) {
    const bool clouds = context.quality.clouds && sky.cloudCover > 0.0f;
    Program& program = ProgramFor(clouds, sky.stars > 0.0f);
    program.Use();
    if (clouds) {
        if (!cloudMap) {
            cloudMap = std::make_shared<Texture>(Texture::Painted(cloudMapSize, cloudMapSize, PaintCloud));
            cloudMap->repeats = true;
            cloudMap->mipmaps = false;
        }
        context.cache.Bind(cloudMap, 0);
    }
    // An orthographic view has parallel rays, so with no spread each pixel looks straight along
    // `forward`.
    const Vec2 spread = view.lens.orthographic ? Vec2::zero : view.lens.halfSize;
    const Vec3 right = view.pose.rotation * Vec3::right * spread.x;
    const Vec3 up = view.pose.rotation * Vec3::up * spread.y;
    const Vec3 forward = view.pose.rotation * Vec3::forward;
    program.Set("viewRight", right);
    program.Set("viewUp", up);
    program.Set("viewForward", forward);
    program.Set("lowestSky", {LowestSky(right, up, forward), 0.0f, 0.0f, 0.0f});
    // The sky's colours are mixed without ToLinear, so the root takes the sunlight back to their
    // terms: 0.25 becomes 0.5.
    const Vec3 sunColor{std::sqrt(sun.light.x), std::sqrt(sun.light.y), std::sqrt(sun.light.z)};
    // More cover lowers the density at which cloud begins: 0.5 gives 0.525. The drift wraps at 1,
    // a whole repeat of the map, so the clouds do not jump.
    const Vec3 weather{Lerp(0.75f, 0.3f, sky.cloudCover), Repeat(Time::Now() * cloudDrift, 1.0f), sky.stars};
    // The order must match the indices that the vertex shader reads.
    const Vec4 settings[] = {sky.zenith, sky.horizon, sky.cloudColor, sun.toward, sunColor, weather};
    program.Set("settings", settings);

    // Depth writes stay off afterwards, so whatever clears or writes depth next has to turn them
    // on, as ShadowMaps does.
    glDepthMask(GL_FALSE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    context.FillViewport();
}

Program& SkyPass::ProgramFor(bool clouds, bool stars) {
    // The two switches form an index from 0 to 3: stars without clouds is 2.
    std::optional<Program>& program = programs[(clouds ? 1 : 0) + (stars ? 2 : 0)];
    if (!program) {
        program.emplace(fmt::format("#define CLOUDS {:d}\n#define STARS {:d}\n", clouds, stars), vertexShader,
                        fragmentShader);
    }
    return *program;
}

}  // namespace driftline

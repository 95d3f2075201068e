/*
 * Builds the program for one combination of surface features out of a single pair of shader
 * sources. The features become #define lines, and the sources choose their code by them. The
 * vertex stage works out sun and ambient light, fog and the points to look up in the shadow maps;
 * the fragment stage takes the base colour, lights it, adds any emission and blends in the fog.
 * Plain surfaces take a shorter way through both stages. Whatever one stage hands on must match
 * what the other expects under the same switches, in name, type and meaning.
 */
#include "engine/render/device/surface_shader.h"

#include <fmt/core.h>

namespace driftline {

namespace {

// With SHADOWED, `steadyLight` holds the ambient light alone and the fragment stage adds the sun
// by its shadow share; otherwise it holds both. PLAIN stores roots: ambient 0.25 and sun 0.75 give
// a steady 0.5 and a shadable 0.5, which is exact in full sun (1.0) and full shadow (0.5) and
// approximate between them. A plain surface with neither shadows nor a covering texture has its
// light multiplied into `surfaceColor` here, so the fragment stage must not apply it again. The
// 1e-20 keeps a zero normal from dividing by zero. `switches.y` at 1 lifts the vertex colour to
// white but keeps its alpha.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 objectToWorld, worldToClip, worldToNearMap, worldToFarMap;
uniform vec4 normalScale;
uniform vec4 fogPlane;       // Its product with a point is the share of fog there.
uniform vec4 shadowOffsets;  // Metres along the normal, for the near map and the far one.
uniform vec4 tint;
uniform vec4 uvTransform;    // Scale and offset.
uniform vec4 switches;       // Maps from above; ignores the vertex tint; fogged.
uniform vec4 towardSun, sunLight, ambientAbove, ambientBelow, fogColor, emission, finish;

out vec4 surfaceColor;
out vec3 steadyLight;
out vec4 shadableLight;  // And how squarely the sun falls.
out float fog;
flat out vec4 hazeColor;  // And whether the surface hides what is behind it.
flat out vec3 glow;
out vec2 surfaceUv;
out vec3 surfacePoint, surfaceNormal, nearMapPoint, farMapPoint;

void main() {
    vec4 point = objectToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * point;
    fog = dot(fogPlane, point) * switches.z;
    surfaceColor = tint * vec4(max(color.rgb, switches.y), color.a);
    surfaceUv = mix(uv, point.xz, switches.x) * uvTransform.xy + uvTransform.zw;
    surfacePoint = point.xyz;

    vec3 n = mat3(objectToWorld) * (normal * normalScale.xyz);
    n *= inversesqrt(max(dot(n, n), 1e-20));
    surfaceNormal = n;
    // Walls that turn away from the sun differ a little, or a shaded corner would have no edge.
    float facing = dot(n, towardSun.xyz);
    vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.22 * min(facing, 0.0) + 0.1 * abs(n.z));
    shadableLight = vec4(sunLight.rgb * max(facing, 0.0), facing);
    steadyLight = SHADOWED == 1 ? ambient : ambient + shadableLight.rgb;
#if PLAIN
    // The root of a light scales a colour as it is stored, so no pixel has to be made linear and back.
    shadableLight.rgb = sqrt(ambient + shadableLight.rgb) - sqrt(ambient);
    steadyLight = sqrt(steadyLight);
#if !SHADOWED && !TEXTURE_COVERS
    surfaceColor.rgb *= steadyLight;
#endif
#endif
    hazeColor = handedOn(vec4(fogColor.rgb, finish.z));
    glow = handedOn(emission).rgb;

    nearMapPoint = (worldToNearMap * vec4(point.xyz + n * shadowOffsets.x, 1.0)).xyz;
    farMapPoint = (worldToFarMap * vec4(point.xyz + n * shadowOffsets.y, 1.0)).xyz;
}
)";

// Colours are squared to make them linear and rooted at the end, except in PLAIN, whose light is
// already a root. For linear 1.0, `toneMapped` gives 0.85, stored as 0.92; the plain version gives
// 0.915. BLENDED divides the texel by its alpha because `main` multiplies by alpha at the end, and
// the 0.004 guards against an alpha of 0. With `finish.z` at 0, such a pixel has no alpha and fog
// fades it to black instead of to the fog colour. Points outside the far shadow map count as lit.
// Haze is squared, so a fog of 0.5 hides a quarter.
constexpr const char* fragmentShader = R"(
uniform sampler2D colorMap, emissionMap;
uniform sampler2DArrayShadow shadowMaps;
uniform vec4 eye, towardSun, sunLight, skyZenith, skyHorizon;
uniform vec4 finish;  // Highlight tightness; reflectivity; hides what is behind it.
#if LIGHT_COUNT > 0
uniform vec4 lights[LIGHT_COUNT * 3];  // For each: position and 1 / range; colour; cone.
#endif

in vec4 surfaceColor;
in vec3 steadyLight;
in vec4 shadableLight;
in float fog;
flat in vec4 hazeColor;
flat in vec3 glow;
in vec2 surfaceUv;
in vec3 surfacePoint, surfaceNormal, nearMapPoint, farMapPoint;
out vec4 pixel;

vec4 baseColor() {
#if TEXTURE_COVERS
    vec4 texel = texture(colorMap, surfaceUv, -0.5);
    return vec4(surfaceColor.rgb * (1.0 - texel.a) + texel.rgb, surfaceColor.a);
#elif TEXTURED
    vec4 texel = texture(colorMap, surfaceUv, -0.5);
#if BLENDED
    texel.rgb /= max(texel.a, 0.004);
#endif
    return surfaceColor * texel;
#else
    return surfaceColor;
#endif
}

float sunShare() {
#if SHADOWED
    bool isNear = max(abs(nearMapPoint.x), abs(nearMapPoint.y)) < 0.99;
    vec3 point = isNear ? nearMapPoint : farMapPoint;
    float lit = texture(shadowMaps, vec4(point.xy * 0.5 + 0.5, isNear ? 0.0 : 1.0, point.z * 0.5 + 0.5));
    return max(max(abs(point.x), abs(point.y)), abs(point.z)) < 1.0 ? lit : 1.0;
#else
    return 1.0;
#endif
}

#if LIGHT_COUNT > 0
vec3 localLight(vec4 place, vec3 color, vec4 cone) {
    vec3 toLight = place.xyz - surfacePoint;
    float distance = sqrt(dot(toLight, toLight) + 1e-4);
    toLight *= 1.0 / distance;
    float reach = saturate(1.0 - distance * place.w);
    // A headlamp only grazes the road, and must light it all the same.
    float facing = sqrt(saturate(dot(surfaceNormal, toLight)));
    return color * (reach * reach * facing * saturate(dot(toLight, cone.xyz) + cone.w));
}
#endif

vec4 withGloss(vec4 color, float sun) {
    vec3 n = normalize(surfaceNormal);
    vec3 ray = normalize(surfacePoint - eye.xyz);
    float facing = dot(ray, n);
    vec3 mirrored = ray - 2.0 * facing * n;
    vec3 sky = mix(skyHorizon.rgb * 1.25, skyZenith.rgb, saturate(mirrored.y * 1.3));
    sky *= mix(0.18, 1.0, saturate(mirrored.y * 9.0 + 0.5));
    float grazing = 1.0 - abs(facing);
    grazing *= grazing;
    float share = finish.y + min(finish.y * 7.0, 0.5) * grazing * grazing;
    float glint = 1.0 / (1.0 + finish.x * (1.0 - dot(mirrored, towardSun.xyz)));
    glint *= glint * sun * saturate(shadableLight.w * 4.0) * min(0.12 + finish.x * 0.02, 1.6);
    return vec4(mix(color.rgb, sky, share) + sunLight.rgb * glint, mix(color.a, 1.0, saturate(share + glint)));
}

// Ordinary colours pass unchanged. Brighter ones are eased under 1, and the brightest burn toward white.
vec3 toneMapped(vec3 color) {
    color += 0.06 * max(max(color.r, max(color.g, color.b)) - 1.2, 0.0);
    vec3 excess = max(color - 0.7, 0.0);
    return min(color, 0.7) + 0.3 * excess / (excess + 0.3);
}

#if PLAIN
vec4 shaded(vec4 color) {
#if SHADOWED
    color.rgb *= steadyLight + shadableLight.rgb * sunShare();
#elif TEXTURE_COVERS
    color.rgb *= steadyLight;
#endif
    // Two straight lines that follow toneMapped as far as sunlight reaches.
    return vec4(min(color.rgb, 0.59 + 0.325 * color.rgb), color.a);
}
#else
vec4 shaded(vec4 color) {
    color.rgb *= color.rgb;
#if LIT
    float sun = sunShare();
    vec3 light = SHADOWED == 1 ? steadyLight + shadableLight.rgb * sun : steadyLight;
#if LIGHT_COUNT > 0
    for (int i = 0; i < LIGHT_COUNT * 3; i += 3) {
        light += localLight(lights[i], lights[i + 1].rgb, lights[i + 2]);
    }
#endif
    color.rgb *= light;
#if GLOSSY
    color = withGloss(color, sun);
#endif
#endif

#if EMISSION_MAP
    vec3 pattern = texture(emissionMap, surfaceUv, -0.5).rgb;
    color.rgb += glow * pattern * pattern;
#elif EMITS
    color.rgb += glow;
#endif
#if LIT
    color.rgb = toneMapped(color.rgb);
#endif
    return vec4(sqrt(color.rgb), color.a);
}
#endif

void main() {
    vec4 color = shaded(baseColor());
    float haze = saturate(fog);
    haze *= haze;
#if BLENDED
    pixel = vec4(mix(color.rgb, hazeColor.rgb * hazeColor.w, haze), hazeColor.w) * color.a;
#else
    pixel = vec4(mix(color.rgb, hazeColor.rgb, haze), 1.0);
#endif
}
)";

}  // namespace

// Makes a new program on each call and hands its ownership to the caller, so a caller that wants
// to reuse one must keep it by its features.
std::unique_ptr<Program> CompileSurfaceShader(const SurfaceFeatures& features) {
    // Names that are off must still be defined, as 0: the sources use SHADOWED in ordinary
    // expressions and LIGHT_COUNT in loop bounds and array sizes, not just in #if. Where switches
    // compete, the sources let TEXTURE_COVERS win over TEXTURED and EMISSION_MAP over EMITS, and
    // GLOSSY has an effect only together with LIT.
    const std::pair<const char*, int> switches[] = {
        {"LIT", features.lit},
        {"GLOSSY", features.glossy},
        {"TEXTURED", features.textured},
        {"TEXTURE_COVERS", features.textureCovers},
        {"PLAIN", features.IsPlain()},
        {"EMITS", features.emits},
        {"EMISSION_MAP", features.emissionMap},
        {"BLENDED", features.blended},
        {"SHADOWED", features.shadowed},
        {"LIGHT_COUNT", features.lightCount},
    };
    std::string preamble;
    for (const auto& [name, value] : switches) {
        // A true flag prints as 1, so `shadowed` gives "#define SHADOWED 1". The line break
        // matters, because a directive runs to the end of its line.
        preamble += fmt::format("#define {} {}\n", name, value);
    }
    return std::make_unique<Program>(preamble, vertexShader, fragmentShader);
}

}  // namespace driftline

#include "content/cars/lamps.h"

#include "content/kit/materials.h"
#include "engine/render/lens_flare.h"
#include "vehicle/effects/light.h"

namespace driftline {
namespace {

using enum VKTA_Light::LightType;

/// What a lamp's flare comes to, times its intensity, from straight ahead at four metres.
constexpr float flareFactorAtFourMetres = 10.0f / 3.0f;

struct LampLook {
    const char* name;
    VKTA_Light::LightType type;
    float intensity;
    float lensGlow;  ///< These three are shares of the full effect, while it is lit.
    float brightness;
    float flare;
    float range;
    float spotAngle;
};

/// In the order of LampKind.
// clang-format off
constexpr LampLook lampLooks[] = {
    // name            type                 intensity lens  light flare range cone
    {"Low Beam",        Headlight_LowBeam,   2000,     1.2f, 5.0f, 1.6f, 42,   80},
    {"High Beam",       Headlight_HighBeam,  2000,     1.5f, 9.0f, 2.4f, 90,   44},
    {"Brake Light",     Brakelight,          1000,     1.1f, 0.9f, 3.0f, 4.5f, 150},
    {"Tail Light",      Taillight,           400,      0.5f, 0.2f, 0.8f, 3.0f, 150},
    {"Reverse Light",   Reverselight,        1000,     0.9f, 1.0f, 0.6f, 7.0f, 130},
    {"Left Indicator",  IndicatorLeftLight,  1000,     1.0f, 0.7f, 1.0f, 3.5f, 150},
    {"Right Indicator", IndicatorRightLight, 1000,     1.0f, 0.7f, 1.0f, 3.5f, 150},
};
// clang-format on

void BuildLamp(SceneObject& root, const LampLook& look) {
    auto& light = root.Add<Light>();
    light.kind = LightKind::Spot;
    light.intensity = 0.0f;
    light.intensityScale = look.brightness / look.intensity;
    light.range = look.range;
    light.spotAngle = look.spotAngle;

    auto& flare = root.Add<LensFlare>();
    flare.brightness = 0.0f;
    flare.brightnessScale = look.flare / (look.intensity * flareFactorAtFourMetres);
    flare.size = 0.9f;

    auto& lamp = root.Add<VKTA_Light>();
    lamp.lightType = look.type;
    lamp.intensity = look.intensity;
}

}  // namespace

Template LampTemplate(LampKind kind) {
    const LampLook& look = lampLooks[static_cast<int>(kind)];
    return {look.name, [&look](SceneObject& root) { BuildLamp(root, look); }};
}

MaterialPtr LensMaterial(LampKind kind) {
    const LampLook& look = lampLooks[static_cast<int>(kind)];
    // A dull lens is what makes its lighting up stand out in daylight.
    return LampMaterial(Color::white * 0.7f, look.intensity / look.lensGlow);
}

}  // namespace driftline

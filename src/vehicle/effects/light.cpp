/*
 * Runs a single lamp from the switches in VKTA_Lights. The lamp registers there when enabled; each
 * frame it picks a target intensity, fades the light towards it, and then derives the lens glow
 * and the flare from the faded value. Collisions wear the lamp down until it breaks, which makes
 * its target zero until it is repaired.
 */
#include "vehicle/effects/light.h"

#include "engine/render/lens_flare.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/car_controller.h"
#include "vehicle/effects/glare.h"
#include "vehicle/effects/lights.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

using enum VKTA_Light::LightType;

constexpr float fadeRate = 100.0f;
constexpr float daytimeTailIntensity = 50.0f;
constexpr float brakeAsTailIntensity = 40.0f;
constexpr float litPartOfBlink = 0.5f;
constexpr float damagePerImpulse = 20.0f;
constexpr float flareGoneAtDegrees = 100.0f;
constexpr float offAxisFlareShare = 1.0f / 3.0f;

/// Nothing for a lamp that the settings have no say over.
std::optional<bool> IsVertexLight(VKTA_Light::LightType type, const VKTA_Settings& settings) {
    switch (type) {
        case Headlight_LowBeam: return settings.useHeadLightsAsVertexLights;
        case Brakelight:
        case Taillight: return settings.useBrakeLightsAsVertexLights;
        case Reverselight: return settings.useReverseLightsAsVertexLights;
        case IndicatorLeftLight:
        case IndicatorRightLight: return settings.useIndicatorLightsAsVertexLights;
        default: return std::nullopt;
    }
}

bool IsSwitchedOn(VKTA_Light::LightType type, const VKTA_Lights& switches) {
    // While no indicator is on, VKTA_Lights holds the timer at 0, so a fresh signal starts with
    // its lit half.
    const bool blinkLit = switches.indicatorTimer < litPartOfBlink;
    switch (type) {
        case Headlight_LowBeam:
        case Taillight: return switches.lowBeamHeadlights;
        case Headlight_HighBeam: return switches.highBeamHeadlights;
        case Brakelight: return switches.brakeLights;
        case Reverselight: return switches.reverseLights;
        case IndicatorLeftLight: return blinkLit && (switches.indicatorsLeft || switches.indicatorsAll);
        case IndicatorRightLight: return blinkLit && (switches.indicatorsRight || switches.indicatorsAll);
    }
    return false;
}

}  // namespace

void VKTA_Light::OnCollision(float impulse) {
    if (isBreakable && !broken) {
        // With the defaults, an impulse of 10 takes 200 off, leaving 800. A total of 32.5 brings
        // 1000 down to the break point of 350.
        strength = std::max(0.0f, strength - damagePerImpulse * impulse);
        broken = strength <= static_cast<float>(breakPoint);
    }
}

void VKTA_Light::OnRepair() {
    strength = orgStrength;
    broken = false;
}

void VKTA_Light::OnCreate() {
    lightSource = Get<Light>();
    lensFlare = Get<LensFlare>();
    // Remembers the configured strength before any damage, for OnRepair to restore; a value set in
    // orgStrength itself is overwritten.
    orgStrength = strength;
    ChooseRenderMode();
}

void VKTA_Light::OnEnable() {
    if (VKTA_Lights* switches = Switches()) {
        switches->RegisterLight(*this);
    }
}

void VKTA_Light::OnFrame() {
    const VKTA_Lights* switches = Switches();
    Light* light = lightSource;
    if (switches == nullptr || light == nullptr) {
        return;
    }
    const float target = broken ? 0.0f : TargetIntensity(*switches);
    // Moves a share of the remaining way each frame. At the default smoothness and a 0.01 s frame
    // the share is 0.5, so a lamp going from 0 to 2000 reaches 1000, then 1500. A broken lamp
    // fades out the same way.
    light->intensity = Lerp(light->intensity, target, Time::Delta() * smoothness * fadeRate);
    light->renderMode = lightRendererMode;
    // Both calls read the light's intensity, so they follow the fade and need the null check
    // above.
    GlowLens();
    ScaleFlare();
}

VKTA_Lights* VKTA_Light::Switches() const {
    const VKTA_CarController* car = CarController();
    return car != nullptr ? car->Lights() : nullptr;
}

void VKTA_Light::ChooseRenderMode() {
    if (overrideRenderMode) {
        return;
    }
    // Lamps without a setting, such as high beams, keep the mode they were given.
    if (const auto perVertex = IsVertexLight(lightType, VKTA_Settings::Instance())) {
        lightRendererMode = *perVertex ? LightRenderMode::PerVertex : LightRenderMode::PerPixel;
    }
}

// An unlit tail light still glows at 50. A brake light stands in for it at 40 when no tail light
// has registered and the low beams are on; braking overrides that with the full intensity.
float VKTA_Light::TargetIntensity(const VKTA_Lights& switches) const {
    if (IsSwitchedOn(lightType, switches)) {
        return intensity;
    }
    if (lightType == Taillight) {
        return daytimeTailIntensity;
    }
    const bool doublesAsTail =
        lightType == Brakelight && !switches.tailLightFound && switches.lowBeamHeadlights;
    return doublesAsTail ? brakeAsTailIntensity : 0.0f;
}

void VKTA_Light::GlowLens() const {
    if (Material* lens = emissiveRenderer ? emissiveRenderer->OwnMaterial(emissiveMaterialIndex) : nullptr) {
        const float glow = lightSource->intensity;
        lens->emissionEnabled = true;
        lens->emissionColor = (emissiveColor * glow).WithAlpha(emissiveColor.a * glow);
    }
}

void VKTA_Light::ScaleFlare() {
    const std::optional<Glare> glare = lensFlare ? Glare::From(Object()) : std::nullopt;
    if (!glare) {
        return;
    }
    // Dead on the axis the flare gets its full flareBrightness, whatever the distance. Off it, 50
    // degrees at four metres gives 0.5 * 1 / 3, about 0.17 of it.
    const float offAxis = (1.0f - glare->angle / flareGoneAtDegrees) * glare->nearness * offAxisFlareShare;
    finalFlareBrightness = flareBrightness * (glare->angle == 0.0f ? 1.0f : offAxis);
    lensFlare->brightness = finalFlareBrightness * lightSource->intensity;
    lensFlare->color = lightSource->color;
}

}  // namespace driftline

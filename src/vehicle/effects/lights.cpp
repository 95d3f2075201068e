/*
 * Turns the car's brake and reverse state into switches and runs the blink clock that the lamps
 * read.
 */
#include "vehicle/effects/lights.h"

#include "vehicle/car_controller.h"
#include "vehicle/effects/light.h"

namespace driftline {
namespace {

constexpr float brakeLightsFrom = 0.1f;
constexpr float blinkPeriod = 1.0f;

}  // namespace

void VKTA_Lights::RegisterLight(VKTA_Light& newLight) {
    // A lamp registers each time it is enabled, so one already listed is not added twice.
    if (std::ranges::find(lights, &newLight, &Ref<VKTA_Light>::Get) == lights.end()) {
        lights.emplace_back(newLight);
    }
    // The found flags stay set here even after the lamp has left the list.
    highBeamLightFound =
        highBeamLightFound || newLight.lightType == VKTA_Light::LightType::Headlight_HighBeam;
    tailLightFound = tailLightFound || newLight.lightType == VKTA_Light::LightType::Taillight;
}

void VKTA_Lights::OnEnable() {
    if (FindCarOrDisable()) {
        Car()._lights = this;
    }
}

void VKTA_Lights::OnFrame() {
    EraseEmpty(lights);
    brakeLights = Car().brakeInput_V >= brakeLightsFrom;
    reverseLights = Car().reversingNow;
    indicatorTimer += Time::Delta();
    const bool blinking = indicatorsLeft || indicatorsRight || indicatorsAll;
    // Holding the clock at 0 while nothing blinks makes the next signal light up at once.
    if (!blinking || indicatorTimer >= blinkPeriod) {
        indicatorTimer = 0.0f;
    }
}

}  // namespace driftline

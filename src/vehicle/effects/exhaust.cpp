/*
 * Animates tail pipes from the car's engine, throttle and nitrous. Each frame a pipe updates its
 * smoke, then its flame and the flame's light, and last the lens flare, which copies that light's
 * brightness and colour and so must come after it. VKTA_Exhausts collects the pipes and registers
 * itself with the car's add-ons.
 */
#include "vehicle/effects/exhaust.h"

#include "engine/core/random.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/effects/glare.h"
#include "vehicle/other_addons.h"

namespace driftline {
namespace {

constexpr float smokesUpToSpeed = 20.0f;
constexpr float liftedThrottle = 0.25f;
constexpr float lowestPopRpm = 5000.0f;
constexpr float highestPopRpm = 5500.0f;
constexpr float longestPop = 0.5f;
constexpr float boostFlameFrom = 0.75f;
constexpr float dimmestFlicker = 0.75f;
constexpr float brightestFlicker = 3.0f;
// At 90 degrees the loss is 0.999, so the flare is all but gone when seen from the side.
constexpr float flareLossPerDegree = 0.0111f;

}  // namespace

void VKTA_Exhaust::OnFirstFrame() {
    particle = Get<ParticleEmitter>();
    lensFlare = GetInChildren<LensFlare>();
    flameLight = flame ? flame->GetInChildren<Light>() : nullptr;
    if (flameLight) {
        flameLight->renderMode = LightRenderMode::PerVertex;
        // A separate lens flare replaces the light's own, so that the two don't show together.
        flameLight->hasFlare = flameLight->hasFlare && !lensFlare;
    }
}

void VKTA_Exhaust::OnFrame() {
    const VKTA_Engine* engine = CarController() != nullptr ? Car().Engine() : nullptr;
    if (engine == nullptr || !particle) {
        return;
    }
    Smoke(engine->engineRunning);
    if (flame) {
        Burn(engine->engineRunning);
    }
    if (lensFlare) {
        ScaleFlare();
    }
}

void VKTA_Exhaust::Smoke(bool engineRunning) const {
    ParticleEmitter& smoke = *particle;
    smoke.emitting = engineRunning && Car().physicalSpeed <= smokesUpToSpeed;
    if (smoke.emitting) {
        const float throttle = Car().throttleInput_V;
        // The lower limits keep an idling engine smoking: with the defaults, a throttle of 0.1
        // gives 20 * 0.1 = 2, raised to 5, while 0.5 gives 10.
        smoke.emissionRate = Clamp(maxEmission * throttle, minEmission, maxEmission);
        smoke.startSpeed = Clamp(maxSpeed * throttle, minSpeed, maxSpeed);
        smoke.startSize = Clamp(maxSize * throttle, minSize, maxSize);
    }
}

void VKTA_Exhaust::Burn(bool engineRunning) {
    // Opening the throttle restores the full half second of flame for the next lift-off.
    if (Car().throttleInput_V >= liftedThrottle) {
        flameTime = 0.0f;
    }
    const bool boosting = Car().nosInput_V >= boostFlameFrom;
    const bool burns = engineRunning && (boosting || PopsOnLiftOff());
    flame->emitting = burns;
    if (burns) {
        // Counts burning time rather than time since lift-off, so a pop that leaves the rev band
        // keeps what remains of its half second. Nitrous flames use it up too, but aren't limited
        // by it.
        flameTime += Time::Delta();
        flame->startColor = boosting ? boostFlameColor : flameColor;
    }
    if (flameLight) {
        // A new random brightness each frame makes the light flicker.
        flameLight->intensity = burns ? Random().Range(dimmestFlicker, brightestFlicker) : 0.0f;
        flameLight->color = flame->startColor;
    }
}

bool VKTA_Exhaust::PopsOnLiftOff() const {
    const VKTA_CarController& car = Car();
    const bool inBand = car.engineRPM >= lowestPopRpm && car.engineRPM <= highestPopRpm;
    return flameOnCutOff && inBand && car.throttleInput_V <= liftedThrottle && flameTime <= longestPop;
}

void VKTA_Exhaust::ScaleFlare() {
    const std::optional<Glare> glare = Glare::From(Object());
    if (!glare) {
        return;
    }
    if (glare->angle != 0.0f) {
        // With a flareBrightness of 1, a camera 45 degrees off at four metres gives about 0.5 * 1
        // * 1 / 2 = 0.25, and at eight metres half of that.
        finalFlareBrightness =
            (1.0f - flareLossPerDegree * glare->angle) * glare->nearness * flareBrightness / 2.0f;
    }
    if (flameLight) {
        lensFlare->brightness = finalFlareBrightness * flameLight->intensity;
        lensFlare->color = flameLight->color;
    }
}

// Rebuilds the member list and returns a reference to it, so a later call changes what an earlier
// caller still holds.
const std::vector<Ref<VKTA_Exhaust>>& VKTA_Exhausts::Exhaust() {
    _exhausts = ToRefs(Car().GetAllInChildren<VKTA_Exhaust>());
    return _exhausts;
}

void VKTA_Exhausts::OnEnable() {
    if (VKTA_OtherAddons* addons = FindCarOrDisable() ? Car().OtherAddonsManager() : nullptr) {
        addons->_exhausts = this;
    }
}

}  // namespace driftline

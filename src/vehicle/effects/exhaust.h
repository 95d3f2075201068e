#pragma once

#include "vehicle/car_part.h"

namespace driftline {

class LensFlare;
class Light;
class ParticleEmitter;

/// One tail pipe: smoke at low speed, and a flame on lifting off or under nitrous.
class VKTA_Exhaust : public CarPart {
public:
    bool flameOnCutOff = false;
    Ref<ParticleEmitter> particle;  ///< The smoke, on this object.
    Ref<ParticleEmitter> flame;
    Ref<Light> flameLight;
    Ref<LensFlare> lensFlare;
    float flareBrightness = 1.0f;
    float finalFlareBrightness = 0.0f;
    float flameTime = 0.0f;  ///< Seconds that the flame has burnt since the throttle was last open.
    Color flameColor = Color::red;
    Color boostFlameColor = Color::blue;

    float minEmission = 5.0f;
    float maxEmission = 20.0f;
    float minSize = 1.0f;
    float maxSize = 4.0f;
    float minSpeed = 0.1f;
    float maxSpeed = 1.0f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Smoke(bool engineRunning) const;
    void Burn(bool engineRunning);
    bool PopsOnLiftOff() const;
    void ScaleFlare();
};

/// Gathers a car's tail pipes.
class VKTA_Exhausts : public CarPart {
public:
    /// Collects the active ones afresh.
    const std::vector<Ref<VKTA_Exhaust>>& Exhaust();

private:
    void OnEnable() override;

    std::vector<Ref<VKTA_Exhaust>> _exhausts;
};

}  // namespace driftline

#pragma once

#include "engine/render/light.h"
#include "vehicle/car_part.h"

namespace driftline {

class LensFlare;
class MeshRenderer;
class VKTA_Lights;

/// One lamp. It drives the light and the flare on its object, and the glow of its lens.
class VKTA_Light : public CarPart {
public:
    enum class LightType {
        Headlight_LowBeam = 0,
        Headlight_HighBeam = 1,
        Brakelight = 2,
        Taillight = 3,
        Reverselight = 4,
        IndicatorLeftLight = 5,
        IndicatorRightLight = 6,
    };

    Ref<Light> lightSource;
    LightType lightType = LightType::Headlight_LowBeam;
    LightRenderMode lightRendererMode = LightRenderMode::Automatic;
    bool overrideRenderMode = false;
    float intensity = 2000.0f;  ///< When it is lit.
    float smoothness = 0.5f;    ///< How fast it fades; at 0 it never changes.

    Ref<MeshRenderer> emissiveRenderer;
    int emissiveMaterialIndex = 0;
    Color emissiveColor = Color::white;

    Ref<LensFlare> lensFlare;
    float flareBrightness = 10.0f;
    float finalFlareBrightness = 0.0f;

    bool isBreakable = true;
    float strength = 1000.0f;
    int breakPoint = 350;  ///< It breaks when its strength is down to this.
    float orgStrength = 1000.0f;
    bool broken = false;

    void OnCollision(float impulse);
    void OnRepair();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    VKTA_Lights* Switches() const;
    void ChooseRenderMode();
    float TargetIntensity(const VKTA_Lights& switches) const;
    void GlowLens() const;
    void ScaleFlare();
};

}  // namespace driftline

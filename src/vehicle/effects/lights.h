#pragma once

#include "vehicle/car_part.h"

namespace driftline {

class VKTA_Light;

/// A car's light switches and blink clock, which its lamps read.
class VKTA_Lights : public CarPart {
public:
    enum class IndicatorsOn { Off = 0, Right = 1, Left = 2, All = 3 };

    std::vector<Ref<VKTA_Light>> lights;
    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool brakeLights = false;
    bool reverseLights = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0.0f;  ///< Seconds, 0 to 1; indicators are lit in the first half.
    bool tailLightFound = false;
    bool highBeamLightFound = false;

    void RegisterLight(VKTA_Light& newLight);

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace driftline

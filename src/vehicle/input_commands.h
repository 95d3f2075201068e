#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace driftline {

class VKTA_CarController;
class VKTA_Lights;
class VKTA_Stability;

/// Carries out the input manager's commands on one car, for as long as it exists. Every enabled car has one,
/// so a command acts on all of them. A command for a part that the car lacks does nothing.
class InputCommands : public Tracked {
public:
    explicit InputCommands(VKTA_CarController& car);

private:
    void ObeyEngineCommands();
    void ObeyGearCommands();
    void ObeyLightCommands();
    void ObeyAidCommands();

    void ToggleEngine() const;
    void StopEngine() const;
    void DetachTrailer() const;
    void ShiftUp() const;
    void ShiftDown() const;
    void ToggleBeam(bool VKTA_Lights::*beam, std::string_view name) const;
    void ToggleIndicators(bool VKTA_Lights::*side, std::string_view name) const;
    void ToggleAid(bool VKTA_Stability::*aid, std::string_view name) const;

    Ref<VKTA_CarController> car;
};

}  // namespace driftline

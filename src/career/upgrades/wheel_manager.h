#pragma once

#include "engine/scene/component.h"

namespace driftline {

class VKTA_CarController;

/// Fits wheels from ZK_SelectableWheels. An index outside that list changes no wheels.
class ZK_VehicleUpgrade_WheelManager : public Component {
public:
    /// Fits the saved wheels after the next physics step.
    void Initialize() { StartRoutine(LoadAfterNextStep()); }
    void UpdateWheel(int wheelIndex);
    void UpdateWheelWithoutSave(int wheelIndex);

private:
    Routine LoadAfterNextStep();

    Ref<VKTA_CarController> carController;
};

}  // namespace driftline

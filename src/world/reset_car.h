#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// Brings vehicles back to "SpawnPoint_4". It looks for them once, at its first frame, so it comes after
/// whatever spawns them.
class ResetCar : public Component {
public:
    std::vector<std::string> vehicleNames{"Target(Clone)",        "Target1(Clone)", "Target2(Clone)",
                                          "Ford Tourneo(Clone)",  "Tractor(Clone)", "MotorBike (1)(Clone)",
                                          "RENAULT(Clone)",       "Vito(Clone)",    "Ford_Focus(Clone)",
                                          "TORVEL_TRANSİT(Clone)"};

    /// Their rotation and velocity stay as they are.
    void ResetCarPOS() const;

private:
    void OnFirstFrame() override;

    Ref<SceneObject> spawnPoint;
    std::vector<Ref<SceneObject>> vehicles;
};

}  // namespace driftline

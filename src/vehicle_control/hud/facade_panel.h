#pragma once

#include "engine/scene/template.h"

namespace driftline {

class VKTA_CarController;

/// A panel for trying the vehicle facade by hand. All but SpawnVKT do nothing until it has spawned a car.
class VKTA_UI_APITest : public Component {
public:
    Template spawnableVehicle;
    Ref<VKTA_CarController> spawnedVehicle;

    /// At the main camera: not registered, not controllable, engine off.
    void SpawnVKT();
    void Register(bool state) const;
    void SetCanControl(bool state) const;
    void SetEngine(bool state) const;
};

}  // namespace driftline

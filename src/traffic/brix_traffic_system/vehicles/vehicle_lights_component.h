#pragma once

#include "engine/scene/component.h"
#include "traffic/brix_traffic_system/types.h"

namespace driftline::BrixTrafficSystem {

/// A traffic car's lamps: objects, each optional, that are shown while they are lit.
class VehicleLightsComponent : public Component {
public:
    float blinkTime = 0.5f;
    Ref<SceneObject> frontLights;
    Ref<SceneObject> reverseLights;
    Ref<SceneObject> rearLights;
    Ref<SceneObject> stopLights;
    Ref<SceneObject> blinkerLeft;
    Ref<SceneObject> blinkerRight;
    float currentTime = 0.0f;  ///< Of the last blink.
    bool updateLights = false;
    bool leftBlink = false;
    bool rightBlink = false;

    void Initialize();
    void LightsSetup();
    void SetMainLights(bool active) const;
    /// It takes both blinkers.
    void SetBlinker(BlinkType blinkType);
    void SetBrakeLights(bool active) const;
    void SetReverseLights(bool active) const;
    void UpdateLights(float realtimeSinceStartup);
    void DeactivateLights();
};

}  // namespace driftline::BrixTrafficSystem

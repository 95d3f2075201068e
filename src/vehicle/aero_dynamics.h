#pragma once

#include "vehicle/car_part.h"

namespace driftline {

/// Places the centre of mass, presses the car down with speed, and puts it back on its wheels.
class VKTA_AeroDynamics : public CarPart {
public:
    Ref<SceneObject> COM;     ///< Marks the centre of mass. It is read once, when the car is created.
    float downForce = 10.0f;  ///< Newtons for each km/h.
    bool autoReset = true;
    float autoResetTime = 3.0f;  ///< Seconds that the car must lie overturned.
    float autoResetTimer = 0.0f;

    /// Replaces the marker with a new one a little below this object.
    void SetAuthoringDefaults();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    bool LiesOverturned() const;
    void PutBackOnWheels();
};

}  // namespace driftline

#pragma once

#include "vehicle/car_part.h"

namespace driftline {

/// Multiplies engine torque while the driver asks for it and the bottle lasts.
class VKTA_Nos : public CarPart {
public:
    bool nosInUse = false;
    float torqueMultiplier = 1.5f;
    float amount = 1.0f;           ///< How full the bottle is, in 0..1.
    float durationTime = 3.0f;     ///< Seconds in a full bottle.
    float timer = 3.0f;            ///< Seconds left in it.
    float regenerateTime = 2.0f;   ///< Seconds of rest before it refills.
    float regenerateTimer = 1.0f;  ///< Seconds rested.
    float regenerateRate = 1.0f;   ///< Bottle seconds gained in a second.

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override { nosInUse = false; }

    bool DriverAsksForBoost() const;
    void BoostEngine() const;
    void Drain(float dt);
    void Refill(float dt);
};

}  // namespace driftline

#pragma once

#include "vehicle/car_part.h"

namespace driftline {

/// Makes a car with a narrow track look like a motorbike in a bend. It rolls its own object, which lies on
/// the road, and the wheel models with it. It must come after the wheels, which place their models anew each
/// frame.
class TwoWheelerLean : public CarPart {
public:
    float maxAngle = 35.0f;
    float smoothTime = 0.2f;
    float angle = 0.0f;  ///< Degrees to the right.
    float lift = 0.0f;   ///< Degrees that the front is raised, about the rear hub.
    Vec3 rearHub;

private:
    void OnCreate() override { restPosition = Object().LocalPosition(); }
    void OnEnable() override;
    void OnFrame() override;

    float BalancingAngle() const;

    Vec3 restPosition;
    float angleVelocity = 0.0f;
};

}  // namespace driftline

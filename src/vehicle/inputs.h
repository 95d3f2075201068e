#pragma once

#include "engine/core/vector.h"

namespace driftline {

/// What a driver asks of a car. The pedals run from 0 to 1.
struct VKTA_Inputs {
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;  ///< From -1, left, to 1, right.
    float handbrakeInput = 0.0f;
    float clutchInput = 0.0f;  ///< 1 is fully open.
    float nosInput = 0.0f;
    Vec2 mouseInput{};  ///< Degrees by which the camera orbits in this frame.
};

}  // namespace driftline

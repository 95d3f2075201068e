#pragma once

#include <optional>

namespace driftline {

class VKTA_CarController;

/// What the customizer saves of one axle.
struct AxleSetup {
    float camber = 0.0f;
    float distance = 0.0f;
    float spring = 0.0f;
    float damper = 0.0f;
};

struct Stance {
    AxleSetup front;
    AxleSetup rear;
};

/// As the left wheels have it; empty for a car without a front and a rear axle.
std::optional<Stance> StanceOf(const VKTA_CarController& car);

}  // namespace driftline

/*
 * Gathers an axle's camber from its wheel collider and the other three figures from the physics
 * wheel beneath it, without changing the car.
 */
#include "vehicle_control/customization/stance.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"

namespace driftline {
namespace {

AxleSetup SetupOf(const VKTA_Axle& axle) {
    const PhysicsWheel& physics = axle.leftWheelCollider->WheelCollider();
    return {.camber = axle.leftWheelCollider->camber,
            .distance = physics.suspensionDistance,
            .spring = physics.suspensionSpring.spring,
            .damper = physics.suspensionSpring.damper};
}

}  // namespace

std::optional<Stance> StanceOf(const VKTA_CarController& car) {
    if (car.FrontAxle() == nullptr || car.RearAxle() == nullptr) {
        return std::nullopt;
    }
    // Filled by position, so the front axle must come first, as in Stance.
    return Stance{SetupOf(*car.FrontAxle()), SetupOf(*car.RearAxle())};
}

}  // namespace driftline

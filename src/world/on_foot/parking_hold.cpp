/*
 * Each physics step decides anew whether the car's body is held or left to the physics.
 */
#include "world/on_foot/parking_hold.h"

#include "engine/physics/rigid_body.h"
#include "vehicle/car_controller.h"

namespace driftline {

void ParkingHold::OnCreate() {
    car = Get<VKTA_CarController>();
}

void ParkingHold::OnPhysicsStep() {
    if (car == nullptr) {
        return;
    }
    RigidBody& body = car->Rigid();
    // A held body counts as resting, so only canControl releases it.
    const bool resting = body.isKinematic || body.velocity.Length() < restingSpeed;
    body.isKinematic = !car->canControl && resting;
}

}  // namespace driftline

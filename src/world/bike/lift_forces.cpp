/*
 * Adds forces along an object's own up axis; the one applied at a point can also turn the body
 * when it acts off centre.
 */
#include "world/bike/lift_forces.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"

namespace driftline {

void NRD_MotorTorque::Clik() const {
    if (body) {
        body->AddForceAtPosition(Object().Up() * force, Object().Position());
    }
}

void MotorKontrol::UygulaKaldırmaKuvveti() const {
    if (motorRigidbody) {
        motorRigidbody->AddForce(Object().Up() * kaldırmaKuvveti);
    }
}

void MotorKontrol::OnFirstFrame() {
    // This replaces whatever body was assigned to the field beforehand.
    motorRigidbody = Get<RigidBody>();
}

void MotorKontrol::OnFrame() {
    if (Input().Keyboard().IsHeld(kaldırmaTuşu)) {
        UygulaKaldırmaKuvveti();
    }
}

}  // namespace driftline

/*
 * Lets objects in the world act on what touches them. The triggers search upwards from the
 * touching collider for a car, so any collider below the car will do and everything else is
 * ignored.
 */
#include "vehicle/props/world_props.h"

#include "vehicle/car_controller.h"
#include "vehicle/damage/damage.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/facade.h"

namespace driftline {

void VKTA_SpikeStrip::OnCreate() {
    col = Get<BoxCollider>();
    col->SetTrigger(true);
}

void VKTA_SpikeStrip::OnTriggerStay(Collider& other) {
    const auto* car = other.GetInParents<VKTA_CarController>();
    if (!IsEnabled() || car == nullptr) {
        return;
    }
    const Bounds spikes = col->WorldBounds();
    for (VKTA_WheelCollider* wheel : car->AllWheelColliders()) {
        // The wheel object's position is tested and not the tyre's surface, so the box must reach
        // up to that point.
        if (wheel == nullptr || !spikes.Contains(wheel->Object().Position())) {
            continue;
        }
        wheel->Deflate();
        if (VKTA_Damage* damage = car->Damage()) {
            damage->MarkDamaged();
        }
    }
}

void VKTA_RepairStation::OnTriggerEnter(Collider& other) {
    if (auto* car = other.GetInParents<VKTA_CarController>()) {
        VKTA::Repair(*car);
    }
}

void VKTA_Prop::OnEnable() {
    if (auto* body = Get<RigidBody>()) {
        body->Sleep();
    }
}

}  // namespace driftline

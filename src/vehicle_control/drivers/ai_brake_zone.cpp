/*
 * Finds the computer driver of a car that touches a brake zone and hands it the zone, which
 * Navigate then brakes for until the exit takes it away.
 */
#include "vehicle_control/drivers/ai_brake_zone.h"

#include "vehicle/car_controller.h"
#include "vehicle/other_addons.h"
#include "vehicle_control/drivers/ai.h"

namespace driftline {
namespace {

VKTA_AI* DriverOf(const Collider& collider) {
    const auto* car = collider.GetInParents<VKTA_CarController>();
    const VKTA_OtherAddons* addons = car != nullptr ? car->OtherAddonsManager() : nullptr;
    return addons != nullptr ? addons->AI() : nullptr;
}

}  // namespace

void VKTA_AIBrakeZone::OnTriggerStay(Collider& other) {
    VKTA_AI* driver = IsEnabled() ? DriverOf(other) : nullptr;
    // Some collider of the car can reach the zone well before the car does, so the car's own
    // position decides.
    if (driver != nullptr && trigger->WorldBounds().Contains(driver->CarController()->Object().Position())) {
        driver->EnteredBrakeZone(*this);
    }
}

void VKTA_AIBrakeZone::OnTriggerExit(Collider& other) {
    if (VKTA_AI* driver = DriverOf(other)) {
        driver->ExitedBrakeZone();
    }
}

void VKTA_AIBrakeZonesContainer::OnCreate() {
    // Empty references must go first, since the loop dereferences each one.
    EraseEmpty(brakeZones);
    for (SceneObject* zone : brakeZones) {
        zone->SetLayer(Layers::ignoreRaycast);
    }
}

}  // namespace driftline

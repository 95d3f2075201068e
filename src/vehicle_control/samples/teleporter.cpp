/*
 * Finds the car that an entering collider belongs to and transports it to spawnPoint.
 */
#include "vehicle_control/samples/teleporter.h"

#include "engine/physics/collider.h"
#include "vehicle/car_controller.h"
#include "vehicle/facade.h"

namespace driftline {

void VKTA_Teleporter::OnTriggerEnter(Collider& other) {
    auto* car = other.GetInParents<VKTA_CarController>();
    // Trigger colliders on a car are ignored; a solid part has to enter.
    if (car != nullptr && !other.IsTrigger()) {
        VKTA::Transport(car, spawnPoint->Position(), spawnPoint->Rotation());
    }
}

}  // namespace driftline

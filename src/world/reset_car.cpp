/*
 * Objects are looked up by name once and kept, and a reset moves those that were found to one
 * shared point.
 */
#include "world/reset_car.h"

#include "engine/scene/find.h"

namespace driftline {

void ResetCar::ResetCarPOS() const {
    for (SceneObject* vehicle : vehicles) {
        if (vehicle != nullptr && spawnPoint) {
            vehicle->SetPosition(spawnPoint->Position());
        }
    }
}

void ResetCar::OnFirstFrame() {
    spawnPoint = FindObject("SpawnPoint_4");
    for (const std::string& name : vehicleNames) {
        // A name without an object leaves a null entry, which ResetCarPOS skips.
        vehicles.emplace_back(FindObject(name));
    }
}

}  // namespace driftline

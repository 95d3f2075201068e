/*
 * Saves which wheels a car wears and owns, then fits them through VKTA_Customization. Loading the
 * saved choice goes through the same fitting step, so it writes nothing back to the store.
 */
#include "career/upgrades/wheel_manager.h"

#include "career/career_assets.h"
#include "career/upgrades/car_keys.h"
#include "engine/store/settings_store.h"
#include "vehicle/car_controller.h"
#include "vehicle_control/customization/customization.h"

namespace driftline {

void ZK_VehicleUpgrade_WheelManager::UpdateWheel(int wheelIndex) {
    Store().SetInt(car_key::Of(*this, car_key::selectedWheel), wheelIndex);
    // Only the key's presence counts.
    Store().SetInt(car_key::OwnedWheel(*this, wheelIndex), -1);
    UpdateWheelWithoutSave(wheelIndex);
}

void ZK_VehicleUpgrade_WheelManager::UpdateWheelWithoutSave(int wheelIndex) {
    // Looked up on first use and kept, so later calls skip the search through the parents.
    if (!carController) {
        carController = GetInParents<VKTA_CarController>();
    }
    const auto& wheels = ZK_SelectableWheels::Instance().wheels;
    if (HasIndex(wheels, wheelIndex)) {
        VKTA_Customization::ChangeWheels(carController, wheels[wheelIndex].wheel, true);
    }
}

Routine ZK_VehicleUpgrade_WheelManager::LoadAfterNextStep() {
    co_await NextPhysicsStep{};
    UpdateWheelWithoutSave(Store().GetInt(car_key::Of(*this, car_key::selectedWheel), car_key::none));
}

}  // namespace driftline

/*
 * Turns a saved upgrade level into one figure of the car: engine torque, traction help or brake
 * torque. Each stage names the value it drives, and the base class sets it between the stock
 * figure and the maximum in proportion to the level. Describe gives references to the stage's own
 * fields, so writing through its result changes the stage.
 */
#include "career/upgrades/upgrade_stages.h"

#include "career/upgrades/car_keys.h"
#include "engine/store/settings_store.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/stability.h"

namespace driftline {

void UpgradeStage::SetAuthoringDefaults() {
    if (const float* value = ValueInCar()) {
        const Figures figures = Describe();
        figures.maximum = *value + figures.headroom;
    }
}

void UpgradeStage::SetLevel(int level) {
    // A level above the top is ignored, not clamped, so the stage keeps the one it has.
    if (level <= topLevel) {
        Describe().level = level;
    }
}

void UpgradeStage::Initialize() {
    SetLevel(Store().GetInt(car_key::Of(*this, Describe().key)));
    UpdateStatsWithoutSave();
}

bool UpgradeStage::HasSavedLevel() {
    const int saved = Store().GetInt(car_key::Of(*this, Describe().key));
    // A saved level above the top counts as followed, because SetLevel would refuse it and a
    // caller that reloads on false would do so on every frame.
    return saved > topLevel || saved == Describe().level;
}

void UpgradeStage::UpdateStatsWithoutSave() {
    float* value = ValueInCar();
    if (value == nullptr) {
        return;
    }
    const Figures figures = Describe();
    // Stock is taken once, before the first write below. Taken again later, it would be an already
    // raised value, and upgrades would pile up. With stock 200 and maximum 300, half the top level
    // gives 250.
    if (figures.stock == notCaptured) {
        figures.stock = *value;
    }
    *value = Lerp(figures.stock, figures.maximum, static_cast<float>(figures.level) / topLevel);
    OnApplied(Car());
}

void UpgradeStage::UpdateStats() {
    UpdateStatsWithoutSave();
    Store().SetInt(car_key::Of(*this, Describe().key), Describe().level);
}

// A level below 0 counts as 0, so that the first purchase after it is not paid for nothing.
void UpgradeStage::Upgrade() {
    SetLevel(std::max(Describe().level, 0) + 1);
    UpdateStats();
}

void UpgradeStage::OnFrame() {
    if (const float* value = ValueInCar()) {
        // The maximum only grows, so the top level never gives less than the highest value seen
        // here.
        float& maximum = Describe().maximum;
        maximum = std::max(maximum, *value);
    }
}

float* UpgradeStage::ValueInCar() const {
    return CarController() != nullptr ? DrivenValue(Car()) : nullptr;
}

float* ZK_VehicleUpgrade_Engine::DrivenValue(const VKTA_CarController& car) const {
    return car.Engine() != nullptr ? &car.Engine()->maximumTorqueAsNM : nullptr;
}

float* ZK_VehicleUpgrade_Handling::DrivenValue(const VKTA_CarController& car) const {
    return car.Stability() != nullptr ? &car.Stability()->tractionHelperStrength : nullptr;
}

float* ZK_VehicleUpgrade_Brake::DrivenValue(const VKTA_CarController& car) const {
    return car.FrontAxle() != nullptr ? &car.FrontAxle()->maxBrakeTorque : nullptr;
}

// Only the front axle is driven by the level, so the rear one is matched to it after each change.
void ZK_VehicleUpgrade_Brake::OnApplied(const VKTA_CarController& car) const {
    car.RearAxle()->maxBrakeTorque = car.FrontAxle()->maxBrakeTorque;
}

}  // namespace driftline

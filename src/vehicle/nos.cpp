/*
 * Spends and refills a bottle of boost time and multiplies the engine's torque meanwhile. Each
 * frame decides whether the boost is on, and the physics steps repeat the multiplier on the
 * strength of that decision.
 */
#include "vehicle/nos.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/other_addons.h"

namespace driftline {
namespace {

constexpr float pressedFrom = 0.5f;
constexpr float emptyAtSeconds = 0.1f;

}  // namespace

void VKTA_Nos::OnEnable() {
    nosInUse = false;
    if (!FindCarOrDisable()) {
        return;
    }
    // Writing itself into the holder lets `Nos()` find this part even after the holder has stopped
    // searching.
    if (VKTA_OtherAddons* addons = Car().OtherAddonsManager()) {
        addons->_nos = this;
    } else {
        SetEnabled(false);
    }
}

void VKTA_Nos::OnFrame() {
    if (Car().Engine() == nullptr) {
        return;
    }
    nosInUse = DriverAsksForBoost() && timer > emptyAtSeconds;
    if (nosInUse) {
        Drain(Time::Delta());
        BoostEngine();
    }
    // Runs in boosted frames too, but `Drain` has just zeroed the rest. With the default values, a
    // bottle left at 0.1 seconds rests for 2 and gains 2.9 more, so it is full after about 4.9.
    Refill(Time::Delta());
    amount = InverseLerp(0.0f, durationTime, timer);
}

// The engine forgets its multiplier after every step, and a slow frame holds several.
void VKTA_Nos::OnPhysicsStep() {
    if (nosInUse) {
        BoostEngine();
    }
}

bool VKTA_Nos::DriverAsksForBoost() const {
    const VKTA_CarController& car = Car();
    // The engine is used without a null check, so call this only after `OnFrame` has made sure
    // that there is one.
    return car.nosInput_P >= pressedFrom && car.throttleInput_V >= pressedFrom && car.Engine()->engineRunning;
}

void VKTA_Nos::BoostEngine() const {
    if (VKTA_Engine* engine = Car().Engine()) {
        engine->Multiply(torqueMultiplier);
    }
}

void VKTA_Nos::Drain(float dt) {
    regenerateTimer = 0.0f;
    timer = std::max(timer - dt, 0.0f);
}

void VKTA_Nos::Refill(float dt) {
    if (regenerateTimer < regenerateTime) {
        regenerateTimer += dt;
    }
    if (regenerateTimer >= regenerateTime) {
        timer += regenerateRate * dt;
    }
    timer = Clamp(timer, 0.0f, durationTime);
}

}  // namespace driftline

/*
 * Works out the engine's speed and torque. Each frame sets the fuel from throttle, idle need and
 * fuel cut; each physics step then advances the speed, spools the turbo from it and passes on the
 * torque. The clutch and gear inputs decide how far the speed follows the fuel and how far the
 * driven wheels.
 */
#include "vehicle/drivetrain/engine.h"

#include "vehicle/car_controller.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

constexpr float crankingSeconds = 1.0f;
constexpr float idleFillUpTo = 1.2f;   // Times the idle speed.
constexpr float limiterFrom = 0.975f;  // Times the maximum speed.
constexpr float boostFrom = 0.5f;      // Times the maximum speed.
constexpr float overrunRange = 0.5f;   // Times the maximum speed.
constexpr float wheelPullRate = 5.0f;  // Per second.

}  // namespace

void VKTA_Engine::SetAuthoringDefaults() {
    NMCurve = VKTA_Settings::Instance().engineCurve;
}

void VKTA_Engine::StartEngine() {
    // Calls during cranking are ignored, so two starting routines cannot run side by side.
    if (!engineRunning && !engineStarting) {
        StartRoutine(CrankAndStart());
    }
}

void VKTA_Engine::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    Car()._engine = this;
    engineStarting = false;
    cutFuel = false;
    fuelInput = 0.0f;
    idleInput = 0.0f;
    producedTorqueAsNM = 0.0f;
    engineRPM = engineRunning ? minEngineRPM : 0.0f;
    wantedEngineRPMRaw = engineRPM;
}

void VKTA_Engine::OnFrame() {
    if (overrideEngineRPM) {
        return;
    }
    // With an idle speed of 800 the fill ends at 960: it is 0.5 at 480 and 0 from 960 up.
    idleInput = engineRunning ? 1.0f - InverseLerp(0.0f, minEngineRPM * idleFillUpTo, engineRPM) : 0.0f;
    const bool burnsFuel = engineRunning && !cutFuel && engineRPM < maxEngineRPM;
    fuelInput = burnsFuel ? Clamp01(Car().throttleInput_P + idleInput) : 0.0f;
}

void VKTA_Engine::OnPhysicsStep() {
    if (!overrideEngineRPM) {
        AdvanceSpeed(Time::Step());
    }
    SpoolTurbo();
    const float burnt = NMCurve.Evaluate(engineRPM) * maximumTorqueAsNM * fuelInput;
    producedTorqueAsNM = burnt * multiplier * TurboFactor() * OverrunFactor();
    // A multiplier lasts for one step, so whoever sets it has to do so again before each step it
    // should affect.
    multiplier = 1.0f;
    PassOn(producedTorqueAsNM);
}

Routine VKTA_Engine::CrankAndStart() {
    engineStarting = true;
    co_await Seconds{crankingSeconds};
    engineStarting = false;
    engineRunning = true;
}

void VKTA_Engine::AdvanceSpeed(float dt) {
    const VKTA_CarController& car = Car();
    // With the clutch at 0.25 in full gear, freedom is 0.25 and coupling 0.75. Out of gear freedom
    // is 1 and coupling 0, so the wheels have no pull on the engine.
    const float freedom = Clamp01(car.clutchInput_V + (1.0f - car.gearInput_V));
    const float coupling = (1.0f - car.clutchInput_V) * car.gearInput_V;

    float wanted = wantedEngineRPMRaw + fuelInput * maxEngineRPM * freedom * dt;
    wanted += (car.tractionWheelRPM2EngineRPM - wanted) * coupling * wheelPullRate * dt;
    wanted -= engineFriction * maxEngineRPM * dt;
    wantedEngineRPMRaw = Clamp(wanted, 0.0f, maxEngineRPM);

    engineRPM = SmoothDamp(engineRPM, wantedEngineRPMRaw, engineVelocity, engineInertia, dt);
    if (engineRevLimiter) {
        // Worked out anew on each step, so fuel returns as soon as the speed drops below the
        // limit. For a maximum of 7000 that is 6825.
        cutFuel = engineRPM >= limiterFrom * maxEngineRPM;
    }
}

void VKTA_Engine::SpoolTurbo() {
    if (!engineRunning || !turboCharged) {
        turboChargePsi = 0.0f;
        return;
    }
    const float spool = InverseLerp(boostFrom * maxEngineRPM, maxEngineRPM, engineRPM);
    turboChargePsi = maxTurboChargePsi * Clamp01(fuelInput * spool);
    // Compared before the old pressure is overwritten. Zero fuel brings the pressure to 0 at once,
    // so this holds for a single step after the fuel goes.
    turboBlowOut = fuelInput == 0.0f && turboChargePsi < turboChargePsi_Old;
    turboChargePsi_Old = turboChargePsi;
}

float VKTA_Engine::TurboFactor() const {
    return Lerp(1.0f, turboChargerCoEfficient, InverseLerp(0.0f, maxTurboChargePsi, turboChargePsi));
}

// The torque fades when the wheels would turn the engine faster than it runs.
float VKTA_Engine::OverrunFactor() const {
    const float overrun = Car().tractionWheelRPM2EngineRPM - engineRPM;
    // With a maximum of 7000, wheels that ask for 1750 more than the engine's speed halve the
    // torque, and 3500 more removes it.
    return 1.0f - InverseLerp(0.0f, maxEngineRPM * overrunRange, overrun);
}

}  // namespace driftline

/*
 * Ties a car into the game for as long as it is enabled: its parts are looked for, the spawn is
 * announced and the selected preset is applied. In each frame the axles are sorted first, the
 * readings are then copied from the parts, and the speeds come last. Contacts go to the event
 * listeners first and then to such effect and damage parts as the car has.
 */
#include "vehicle/car_controller.h"

#include "vehicle/behavior_type.h"
#include "vehicle/damage/damage.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/effects/audio.h"
#include "vehicle/effects/particles.h"
#include "vehicle/events.h"
#include "vehicle/scene_manager.h"
#include "vehicle/settings.h"

namespace driftline {

void VKTA_CarController::SetAuthoringDefaults() {
    auto& body = Object().GetOrAdd<RigidBody>();
    body.mass = 1350.0f;
    body.drag = 0.01f;
    body.angularDrag = 0.25f;
    body.maxAngularVelocity = VKTA_Settings::Instance().maxAngularVelocity;
    body.interpolate = true;
}

// Writes the engine's own flag; the car's `engineRunning` reading follows when the drivetrain is
// next mirrored.
void VKTA_CarController::SetEngine(bool state) {
    if (VKTA_Engine* engine = Engine()) {
        engine->engineRunning = state;
    }
}

void VKTA_CarController::CheckBehavior() {
    const BehaviorType* preset = VKTA_Settings::Instance().SelectedBehaviorType();
    if (preset != nullptr && !ineffectiveBehavior) {
        StartRoutine(ApplyAfterNextStep(*preset));
    }
}

void VKTA_CarController::OnWheelDeflated() {
    if (VKTA_Audio* audio = Audio()) {
        audio->DeflateWheel();
    }
}

void VKTA_CarController::OnWheelInflated() {
    if (VKTA_Audio* audio = Audio()) {
        audio->InflateWheel();
    }
}

void VKTA_CarController::OnCreate() {
    // Resets every reading to its default except the two RPM limits, which are read before the
    // assignment overwrites them.
    static_cast<CarReadings&>(*this) = {.minEngineRPM = minEngineRPM, .maxEngineRPM = maxEngineRPM};
}

void VKTA_CarController::OnEnable() {
    UpdateComponents();
    // Wheels do not register themselves, so they must be found while the search is still open.
    AllWheelColliders();
    VKTA_Events::Event_OnVKTASpawned(*this);
    VKTA_SceneManager::OnBehaviorChanged.Subscribe(*this, &VKTA_CarController::CheckBehavior);
    // The subscription reports changes, so the preset that is already selected has to be asked for
    // here.
    CheckBehavior();
}

void VKTA_CarController::OnFrame() {
    SortAxles();
    MirrorDriverInputs();
    MirrorAppliedInputs();
    MirrorLights();
    MirrorDrivetrain();
    // Must stay last: it uses the ratios, engine speed, clutch and gear inputs that the calls
    // above have just refreshed.
    DeriveSpeeds();
}

void VKTA_CarController::OnDisable() {
    VKTA_Events::Event_OnVKTADestroyed(*this);
    VKTA_SceneManager::OnBehaviorChanged.Unsubscribe(*this);
}

void VKTA_CarController::OnContactBegin(const Collision& collision) {
    VKTA_Events::Event_OnVKTACollision(*this, collision);
    if (VKTA_Damage* damage = Damage()) {
        damage->OnCollision(collision);
    }
    if (VKTA_Particles* particles = Particles()) {
        particles->OnCollision(collision);
    }
    if (VKTA_Audio* audio = Audio()) {
        audio->OnCollision(collision);
    }
}

// Listeners get the same event as at the first touch, again and again while the contact lasts.
// Damage and audio are left out, so a car that scrapes along a wall is not dented anew by each
// report.
void VKTA_CarController::OnContactStay(const Collision& collision) {
    VKTA_Events::Event_OnVKTACollision(*this, collision);
    if (VKTA_Particles* particles = Particles()) {
        particles->OnCollisionStay(collision);
    }
}

void VKTA_CarController::OnContactEnd(const Collision& collision) {
    if (VKTA_Particles* particles = Particles()) {
        particles->OnCollisionExit(collision);
    }
}

// Takes the preset by value, because the routine is suspended past the caller's return and needs a
// copy of its own.
Routine VKTA_CarController::ApplyAfterNextStep(BehaviorType preset) {
    co_await NextPhysicsStep{};
    preset.ApplyTo(*this);
}

}  // namespace driftline

/*
 * Sets the centre of mass from the marker when the car is created, then on each physics step adds
 * downforce in proportion to speed and counts the time spent overturned. Past autoResetTime the
 * car is lifted and set upright.
 */
#include "vehicle/aero_dynamics.h"

#include "vehicle/car_controller.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

constexpr std::string_view markerName = "COM";
constexpr float restingBelowKmh = 5.0f;
constexpr float overturnedFromRoll = 60.0f;
constexpr float resetLift = 3.0f;

}  // namespace

void VKTA_AeroDynamics::SetAuthoringDefaults() {
    if (SceneObject* old = Object().FindChild(markerName)) {
        old->Destroy();
    }
    COM = Object().AddChild(markerName, {0.0f, -0.25f, 0.0f});
    autoReset = VKTA_Settings::Instance().autoReset;
}

void VKTA_AeroDynamics::OnCreate() {
    if (COM && CarController() != nullptr) {
        Car().Rigid().SetCenterOfMass(Object().PointToLocal(COM->Position()));
    }
}

void VKTA_AeroDynamics::OnEnable() {
    if (FindCarOrDisable()) {
        Car()._aero = this;
        autoResetTimer = 0.0f;
    }
}

void VKTA_AeroDynamics::OnPhysicsStep() {
    Car().Rigid().AddRelativeForce(Vec3::down * downForce * std::abs(Car().physicalSpeed));
    if (!autoReset || !LiesOverturned()) {
        return;
    }
    autoResetTimer += Time::Step();
    if (autoResetTimer > autoResetTime) {
        PutBackOnWheels();
        autoResetTimer = 0.0f;
    }
}

bool VKTA_AeroDynamics::LiesOverturned() const {
    const VKTA_CarController& car = Car();
    if (std::abs(car.physicalSpeed) >= restingBelowKmh || car.Rigid().isKinematic) {
        return false;
    }
    // DeltaAngle makes the roll signed, so 350 degrees counts as a lean of 10 and not as
    // overturned, while 90 or 180 does count.
    return std::abs(DeltaAngle(0.0f, car.Object().EulerAngles().z)) > overturnedFromRoll;
}

void VKTA_AeroDynamics::PutBackOnWheels() {
    SceneObject& root = Car().Object();
    // Only the yaw is kept, so the car still faces the same way; the lift gives it room to turn
    // over above the ground.
    root.SetWorldPose({root.Position() + Vec3::up * resetLift, Quat::Yaw(root.EulerAngles().y)});
}

}  // namespace driftline

/*
 * Writes the figures of the player's car into text labels once a frame. OnFrame takes the car anew
 * from the scene manager, so a change of vehicle shows at the next frame, and hands it to four
 * methods that only read it. Their figures pass through Write, which joins a fixed caption to the
 * formatted value and skips a missing label.
 */
#include "vehicle/telemetry.h"

#include "engine/core/number_format.h"
#include "engine/ui/label.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/scene_manager.h"
#include "vehicle/stability.h"

namespace driftline {
namespace {

constexpr int mostWheelsShown = 4;

void Write(Label* label, std::string_view caption, std::string_view value) {
    if (label != nullptr) {
        // The old text is replaced as a whole, so the caption is written each time. The value may
        // view a temporary string of the caller, which lives until the call is over.
        label->text.assign(caption).append(value);
    }
}

void WriteWhole(Label* label, std::string_view caption, float value) {
    Write(label, caption, FormatFixed(value));
}

// Slip needs the decimals: the default thresholds of the driving aids are 0.35 and 0.5, which
// whole numbers would hide.
void WriteFine(Label* label, std::string_view caption, float value) {
    Write(label, caption, FormatFixed(value, 2));
}

// The pointer to member picks the flag, so that one function serves ABS, ESP and TCS. It is
// applied only after the null test.
std::string_view StateOf(const VKTA_Stability* stability, bool VKTA_Stability::*engaged) {
    if (stability == nullptr) {
        return "Not Equipped";
    }
    return stability->*engaged ? "Engaged" : "Not Engaged";
}

std::string GearOf(const VKTA_CarController& car) {
    // Tested before the shift, so a gear change in this state still reads R and not N.
    if (car.direction != 1) {
        return "R";
    }
    // Gears count from 0, so a currentGear of 0 shows as 1.
    return car.shiftingNow ? "N" : std::to_string(car.currentGear + 1);
}

}  // namespace

void VKTA_Telemetry::WheelInfo::Show(const VKTA_WheelCollider& wheel) const {
    const PhysicsWheel& physics = wheel.WheelCollider();
    Write(wheelName, "Name: ", physics.Object().Name());
    WriteWhole(RPM_Wheel, "RPM: ", physics.Rpm());
    WriteWhole(Torque_Wheel, "Torque: ", physics.motorTorque);
    WriteWhole(Brake_Wheel, "Brake: ", physics.brakeTorque);
    WriteWhole(Force_Wheel, "Force: ", wheel.bumpForce);
    WriteWhole(Angle_Wheel, "Angle: ", physics.steerAngle);
    WriteFine(Sideways_Wheel, "Slip_Sd: ", wheel.wheelSlipAmountSideways);
    WriteFine(Forward_Wheel, "Slip_Fwd: ", wheel.wheelSlipAmountForward);
    if (const Collider* ground = wheel.wheelHit.collider) {
        // A wheel that holds a collider but is not grounded shows the bare caption.
        Write(GroundHit_Wheel, "Hit: ", wheel.isGrounded ? std::string_view(ground->Object().Name()) : "");
    }
}

void VKTA_Telemetry::OnFrame() {
    carController = VKTA_SceneManager::Instance().activePlayerVehicle;
    if (const VKTA_CarController* car = carController) {
        ShowWheels(*car);
        ShowAids(*car);
        ShowDrivetrain(*car);
        ShowInputs(*car);
    }
}

void VKTA_Telemetry::ShowWheels(const VKTA_CarController& car) const {
    const VKTA_CarController::WheelList& wheels = car.AllWheelColliders();
    // The smallest count wins: six wheels with eight sets of labels show four, and a car with two
    // wheels leaves the further sets as they were.
    for (int i = 0; i < std::min({mostWheelsShown, Count(wheels), Count(wheelInfos)}); ++i) {
        wheelInfos[i].Show(*wheels[i]);
    }
}

void VKTA_Telemetry::ShowAids(const VKTA_CarController& car) const {
    Write(ABS, "ABS: ", StateOf(car.Stability(), &VKTA_Stability::ABSEngaged));
    Write(ESP, "ESP: ", StateOf(car.Stability(), &VKTA_Stability::ESPEngaged));
    Write(TCS, "TCS: ", StateOf(car.Stability(), &VKTA_Stability::TCSEngaged));
}

void VKTA_Telemetry::ShowDrivetrain(const VKTA_CarController& car) const {
    WriteWhole(wheelSpeed, "Wheel Speed Average: ", car.wheelRPM2Speed);
    WriteWhole(physicalSpeed, "Physical Speed: ", car.physicalSpeed);
    WriteWhole(engineRPM, "Engine RPM: ", car.engineRPM);
    WriteWhole(finalTorque, "Final Torque: ", car.producedDifferentialTorque);
    Write(gear, "Gear: ", GearOf(car));
    Write(controllable, "Controllable: ", FormatBool(car.canControl));
}

void VKTA_Telemetry::ShowInputs(const VKTA_CarController& car) const {
    WriteFine(throttle_P, "Player Throttle: ", car.throttleInput_P);
    WriteFine(steer_P, "Player Steer: ", car.steerInput_P);
    WriteFine(brake_P, "Player Brake: ", car.brakeInput_P);
    WriteFine(handbrake_P, "Player Handbrake: ", car.handbrakeInput_P);
    WriteFine(clutch_P, "Player Clutch: ", car.clutchInput_P);
    WriteFine(throttle_V, "Vehicle Throttle: ", car.throttleInput_V);
    WriteFine(steer_V, "Vehicle Steer: ", car.steerInput_V);
    WriteFine(brake_V, "Vehicle Brake: ", car.brakeInput_V);
    WriteFine(handbrake_V, "Vehicle Handbrake: ", car.handbrakeInput_V);
    WriteFine(clutch_V, "Vehicle Clutch: ", car.clutchInput_V);
}

}  // namespace driftline

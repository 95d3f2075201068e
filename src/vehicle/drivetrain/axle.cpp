/*
 * Turns the car's inputs into steering, brake and motor commands for two wheels. Inputs are copied
 * once a frame, while the physics step eases the steering angle, applies the anti-roll forces,
 * works out the brake torques and then commands each wheel. Motor torque comes from outside
 * through ReceiveOutput and stays in force until it is replaced. The axle also keeps itself under
 * a manager, which it tells when it is enabled or disabled.
 */
#include "vehicle/drivetrain/axle.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axles.h"

namespace driftline {
namespace {

// With a steerSpeed of 1 and a step of 0.02 s the angle moves by up to 5 degrees, so going from
// straight to 40 degrees takes 8 steps.
constexpr float steeringRate = 250.0f;  // Degrees a second.
constexpr float handbrakeBitesFrom = 0.2f;
// The brake torques are worked out for the pair, so each wheel gets half.
constexpr float wheelShare = 0.5f;

// 0 when the suspension is fully compressed, and 1 when it hangs.
float TravelOf(const VKTA_WheelCollider& wheel) {
    const PhysicsWheel& physics = wheel.WheelCollider();
    return InverseLerp(0.0f, physics.suspensionDistance, physics.SuspensionLength());
}

void PushUp(const VKTA_WheelCollider& wheel, RigidBody& body, float force) {
    // Applied at the wheel and not at the centre of mass, so that opposite forces on the two sides
    // roll the body.
    body.AddForceAtPosition(wheel.Object().Up() * force, wheel.Object().Position());
}

}  // namespace

void VKTA_Axle::SetAuthoringDefaults() {
    // The old wheels are gathered and destroyed before the new pair is added; afterwards the
    // search would find the new ones as well.
    for (VKTA_WheelCollider* old : GetAllInChildren<VKTA_WheelCollider>(Inactive::Include)) {
        old->Object().Destroy();
    }
    leftWheelCollider = AddWheel("WheelCollider_L");
    rightWheelCollider = AddWheel("WheelCollider_R");
}

VKTA_Axles* VKTA_Axle::AxleManager() {
    if (!_axleManager) {
        _axleManager = FindOrCreateManager();
    }
    // An axle that has the manager somewhere below it is not moved, as that would make a loop in
    // the hierarchy. One that is already a direct child stays as it is.
    if (_axleManager && !_axleManager->Object().IsWithin(Object()) &&
        Object().Parent() != &_axleManager->Object()) {
        Object().SetParent(&_axleManager->Object(), Keep::LocalPose);
    }
    return _axleManager;
}

void VKTA_Axle::ReceiveOutput(float left, float right) {
    producedMotorTorqueNM_Left = left;
    producedMotorTorqueNM_Right = right;
}

float VKTA_Axle::SummedSidewaysSlip() const {
    float sum = 0.0f;
    ForEachWheel([&sum](const VKTA_WheelCollider& wheel) { sum += wheel.wheelSlipAmountSideways; });
    return sum;
}

void VKTA_Axle::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    AxleManager()->MarkAxlesChanged();
    throttleInput = brakeInput = steerInput = handbrakeInput = 0.0f;
    steerAngle = 0.0f;
    // Cleared so that a re-enabled axle does not drive its wheels with torque from before it was
    // disabled.
    producedMotorTorqueNM_Left = producedMotorTorqueNM_Right = 0.0f;
    producedBrakeTorqueNM = producedHandbrakeTorqueNM = 0.0f;
    tractionHelpedSidewaysStiffness = 1.0f;
}

void VKTA_Axle::OnFrame() {
    const VKTA_CarController& car = Car();
    throttleInput = car.throttleInput_P;
    steerInput = car.steerInput_P;
    brakeInput = car.brakeInput_P;
    handbrakeInput = car.handbrakeInput_P;
    // With a wheel missing, isGrounded keeps its last value. Otherwise one wheel on the ground is
    // enough.
    if (leftWheelCollider && rightWheelCollider) {
        isGrounded = leftWheelCollider->WheelCollider().IsGrounded() ||
                     rightWheelCollider->WheelCollider().IsGrounded();
    }
}

void VKTA_Axle::OnPhysicsStep() {
    steerAngle = MoveToward(steerAngle, steerInput * maxSteerAngle, steerSpeed * steeringRate * Time::Step());
    ResistRoll();
    ProduceTorques();
    Command(leftWheelCollider, producedMotorTorqueNM_Left * powerMultiplier);
    Command(rightWheelCollider, producedMotorTorqueNM_Right * powerMultiplier);
}

void VKTA_Axle::OnDisable() {
    // Uses the stored manager, because AxleManager() could create one or move this axle while it
    // is being disabled.
    if (_axleManager) {
        _axleManager->MarkAxlesChanged();
    }
}

VKTA_WheelCollider& VKTA_Axle::AddWheel(std::string_view name) {
    return Object().AddChild(name).Add<VKTA_WheelCollider>([this](VKTA_WheelCollider& wheel) {
        wheel.SetAuthoringDefaults();
        wheel.connectedAxle = this;
    });
}

VKTA_Axles* VKTA_Axle::FindOrCreateManager() const {
    // A manager above the axle wins over one elsewhere in the car, and a new one is made only when
    // neither exists.
    if (auto* above = GetInParents<VKTA_Axles>()) {
        return above;
    }
    const VKTA_CarController* car = CarController();
    if (car == nullptr) {
        return nullptr;
    }
    auto* elsewhere = car->GetInChildren<VKTA_Axles>(Inactive::Include);
    return elsewhere != nullptr ? elsewhere : &car->Object().AddChild("VKTA_Axles").Add<VKTA_Axles>();
}

void VKTA_Axle::ResistRoll() const {
    const VKTA_WheelCollider* left = leftWheelCollider;
    const VKTA_WheelCollider* right = rightWheelCollider;
    const auto standsOnGround = [](const VKTA_WheelCollider* wheel) {
        return wheel != nullptr && wheel->WheelCollider().IsGrounded();
    };
    if (standsOnGround(left) && standsOnGround(right)) {
        // With travels of 0.3 left and 0.7 right and an antirollForce of 500 this is -200. The
        // more compressed left side is then pushed up by 200 and the right side down by 200, which
        // levels the body.
        const float force = (TravelOf(*left) - TravelOf(*right)) * antirollForce;
        PushUp(*left, Car().Rigid(), -force);
        PushUp(*right, Car().Rigid(), force);
    }
}

void VKTA_Axle::ProduceTorques() {
    producedBrakeTorqueNM = brakeInput * maxBrakeTorque * brakeMultiplier;
    producedHandbrakeTorqueNM = handbrakeInput * maxBrakeTorque * handbrakeMultiplier;
}

void VKTA_Axle::Command(VKTA_WheelCollider* wheel, float motorTorque) {
    if (wheel == nullptr) {
        return;
    }
    // Keeps the link right for a wheel that was assigned to this axle by other means than
    // AddWheel.
    if (wheel->connectedAxle != this) {
        wheel->connectedAxle = this;
    }
    if (isPower) {
        wheel->AddMotorTorque(motorTorque);
    }
    if (isSteer) {
        wheel->ApplySteering(steerMultiplier * steerAngle);
    }
    if (isBrake) {
        wheel->AddBrakeTorque(producedBrakeTorqueNM * wheelShare);
    }
    // The torque does not start from zero at this threshold: an input of 0.2 with 2500 N·m and a
    // multiplier of 1 gives each wheel 250 N·m at once.
    if (isHandbrake && handbrakeInput >= handbrakeBitesFrom) {
        wheel->AddHandbrakeTorque(producedHandbrakeTorqueNM * wheelShare);
    }
}

}  // namespace driftline

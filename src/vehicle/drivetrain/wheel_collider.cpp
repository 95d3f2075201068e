/*
 * Runs the physics of one wheel, from the torques asked of it to the grip it gets. Callers add
 * torques and set cuts; the physics step applies them to the physics wheel and clears them, then
 * reads the ground, smooths the slips and rebuilds the stiffness of both friction curves. The
 * torque cuts work with the slips of the step before, because the new ones are found later in the
 * step. A detached wheel skips all this and only clears its ground state and slips. Deflating
 * changes the radius at once, and the grip from the next step.
 */
#include "vehicle/drivetrain/wheel_collider.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/ground_materials.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

constexpr float wheelsPerCarMass = 15.0f;
constexpr float slipSmoothingRate = 10.0f;  // Per second.
constexpr float reverseTorqueFrom = -1.0f;
constexpr float fullHandbrakeTorque = 1000.0f;
constexpr float handbrakeGripLoss = 0.2f;
constexpr float punctureKick = 25.0f;     // m/s² at most, for one step.
constexpr float driftSlideSpeed = 10.0f;  // The sideways m/s that take a whole unit of grip away.

// Ackermann steering for a wheelbase of 2.55 m, a track of 1.5 m and a turning radius of 6 m.
constexpr float outerWheelFactor = 2.55f * 20.6954517f * degreesToRadians;
constexpr float innerWheelFactor = 2.55f * 25.9065075f * degreesToRadians;

// What is left of a positive torque after a share of it is cut.
float Trimmed(float torque, float cutShare) {
    // 200 Nm with a share of 0.25 leaves 150. A share of 1 or more leaves 0, and a negative share
    // changes nothing.
    return std::max(0.0f, torque - std::max(0.0f, torque * cutShare));
}

}  // namespace

void VKTA_WheelCollider::SetAuthoringDefaults() {
    auto& physics = Object().GetOrAdd<PhysicsWheel>();
    physics.forceAppPointDistance = 0.15f;
    physics.suspensionDistance = 0.2f;
    physics.suspensionSpring.spring = 45000.0f;
    physics.suspensionSpring.damper = 2500.0f;
    physics.forwardFriction.extremumSlip = 0.4f;
    physics.sidewaysFriction.extremumSlip = 0.35f;
    WeighByCar();
}

void VKTA_WheelCollider::AddMotorTorque(float torque) {
    // A detached wheel's step returns before the sums are cleared, so torque added now would pile
    // up and act on reattachment.
    if (IsAttached()) {
        motorTorque += torque;
    }
}

void VKTA_WheelCollider::AddBrakeTorque(float torque) {
    if (IsAttached()) {
        brakeTorque += torque;
    }
}

void VKTA_WheelCollider::AddHandbrakeTorque(float torque) {
    if (IsAttached()) {
        brakeTorque += torque;
        // Each call adds at most 1: 500 Nm counts as 0.5, which ApplyGrip turns into a tenth less
        // sideways grip.
        handbrakeInput += Clamp01(torque / fullHandbrakeTorque);
    }
}

void VKTA_WheelCollider::ApplySteering(float steering) {
    if (IsAttached()) {
        // A positive angle makes the left wheel the outer one: 30 degrees become about 27.6 there
        // and 34.6 on the inside.
        const bool isOuter = (steering > 0.0f) == IsOnLeft();
        WheelCollider().steerAngle = steering * (isOuter ? outerWheelFactor : innerWheelFactor);
    }
}

void VKTA_WheelCollider::CutTractionESP(float _cutTraction) {
    if (IsAttached()) {
        cutTractionESP = _cutTraction;
    }
}

void VKTA_WheelCollider::CutTractionTCS(float _cutTraction) {
    if (IsAttached()) {
        cutTractionTCS = _cutTraction;
    }
}

void VKTA_WheelCollider::CutBrakeABS(float _cutBrake) {
    if (IsAttached()) {
        cutBrakeABS = _cutBrake;
    }
}

void VKTA_WheelCollider::Deflate() {
    if (!IsAttached() || deflated) {
        return;
    }
    deflated = true;
    // Kept from the first puncture on, so later ones shrink the same intact radius: 0.35 m becomes
    // 0.28 with a multiplier of 0.8.
    if (defRadius < 0.0f) {
        defRadius = WheelCollider().radius;
    }
    WheelCollider().radius = defRadius * deflatedRadiusMultiplier;
    const Vec3 kick = Object().Right() * Random().Range(-punctureKick, punctureKick);
    Car().Rigid().AddForceAtPosition(kick, Object().Position(), ForceMode::Acceleration);
    Car().OnWheelDeflated();
}

void VKTA_WheelCollider::Inflate() {
    if (!IsAttached() || !deflated) {
        return;
    }
    deflated = false;
    if (defRadius >= 0.0f) {
        WheelCollider().radius = defRadius;
    }
    Car().OnWheelInflated();
}

// The stiffness is left at 0: the next step takes it from the ground.
void VKTA_WheelCollider::SetFrictionCurvesForward(float extremumSlip, float extremumValue,
                                                  float asymptoteSlip, float asymptoteValue) {
    forwardFrictionCurve = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0.0f};
    // Drift mode shapes the curve from this copy, so its changes do not build up from step to
    // step.
    forwardFrictionCurve_Def = forwardFrictionCurve;
}

void VKTA_WheelCollider::SetFrictionCurvesSideways(float extremumSlip, float extremumValue,
                                                   float asymptoteSlip, float asymptoteValue) {
    sidewaysFrictionCurve = {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, 0.0f};
    sidewaysFrictionCurve_Def = sidewaysFrictionCurve;
}

void VKTA_WheelCollider::OnCreate() {
    WeighByCar();
    forwardFrictionCurve = forwardFrictionCurve_Def = WheelCollider().forwardFriction;
    sidewaysFrictionCurve = sidewaysFrictionCurve_Def = WheelCollider().sidewaysFriction;
    PutModelOnPivot();
    CreateTyreSound();
}

void VKTA_WheelCollider::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    cutTractionESP = cutTractionTCS = cutBrakeABS = 0.0f;
    motorTorque = brakeTorque = steerInput = handbrakeInput = 0.0f;
    wheelSlipAmountForward = wheelSlipAmountSideways = totalSlip = 0.0f;
    bumpForce = oldForce = 0.0f;
    wheelRotation = 0.0f;
    skidVolume = 0.0f;
    lastSkidmark = -1;
}

void VKTA_WheelCollider::OnFrame() {
    if (!wheelModel) {
        return;
    }
    wheelModel->SetActive(IsAttached());
    if (IsAttached()) {
        PlaceModel();
    }
}

void VKTA_WheelCollider::OnPhysicsStep() {
    if (!IsAttached()) {
        ForgetGround();
        return;
    }
    ApplyMotorTorque();
    ApplyBrakeTorque();
    // The grip and the skid effects need the ground index and slips of this step, so both are
    // found first.
    FindGround();
    SmoothSlips();
    ApplyGrip();
    LeaveSkidMark();
    PlayTyreSound();
    bumpForce = wheelHit.force - oldForce;
    oldForce = wheelHit.force;
}

void VKTA_WheelCollider::WeighByCar() const {
    if (CarController() != nullptr && VKTA_Settings::Instance().useFixedWheelColliders) {
        WheelCollider().mass = Car().Rigid().mass / wheelsPerCarMass;
    }
}

void VKTA_WheelCollider::ApplyMotorTorque() {
    float torque = motorTorque;
    if (cutTractionESP != 0.0f) {
        torque = Trimmed(torque, cutTractionESP * std::abs(wheelSlipAmountSideways));
    }
    if (cutTractionTCS != 0.0f) {
        const float rolling = Sign(WheelCollider().Rpm());
        // Trimmed wants a positive torque, so the rolling direction is factored out first: rolling
        // backward, -200 Nm with a cut of 1 and a slip of 0.25 becomes -150. Torque against the
        // rolling direction becomes 0.
        torque = rolling * Trimmed(rolling * torque, cutTractionTCS * std::abs(wheelSlipAmountForward));
    }
    const bool drivesBackward = motorTorque < reverseTorqueFrom;
    // The direction comes from the uncut request. From -1 Nm up it counts as forward, so -0.5
    // gives 0 while an uncut -300 passes.
    WheelCollider().motorTorque = drivesBackward ? std::min(torque, 0.0f) : std::max(torque, 0.0f);
    motorTorque = cutTractionESP = cutTractionTCS = 0.0f;
}

void VKTA_WheelCollider::ApplyBrakeTorque() {
    WheelCollider().brakeTorque = Trimmed(brakeTorque, cutBrakeABS);
    brakeTorque = cutBrakeABS = 0.0f;
}

void VKTA_WheelCollider::FindGround() {
    isGrounded = WheelCollider().IsGrounded();
    wheelHit = WheelCollider().GroundHit().value_or(WheelHit{});
    const Collider* ground = wheelHit.collider;
    if (ground == nullptr) {
        // ApplyGrip looks a ground up even in the air, so the index has to name an entry.
        groundIndex = 0;
        return;
    }
    const VKTA_GroundMaterials& grounds = VKTA_GroundMaterials::Instance();
    groundIndex = grounds.GroundIndexAt(Object().Position(), ground->material.get(), groundIndex);
}

// A wheel that comes off in a slide would otherwise squeal, and set the aids off, until it is repaired.
void VKTA_WheelCollider::ForgetGround() {
    isGrounded = isSkidding = false;
    wheelSlipAmountForward = wheelSlipAmountSideways = totalSlip = 0.0f;
    PlayTyreSound();
}

// In the air the hit is empty, so the slips fade.
void VKTA_WheelCollider::SmoothSlips() {
    // At a step of 0.02 s the blend is 0.2, so a slip jumping from 0 to 0.5 reads 0.1, then 0.18.
    const float blend = Time::Step() * slipSmoothingRate;
    const float combined = (std::abs(wheelHit.forwardSlip) + std::abs(wheelHit.sidewaysSlip)) / 2.0f;
    wheelSlipAmountForward = Lerp(wheelSlipAmountForward, wheelHit.forwardSlip, blend);
    wheelSlipAmountSideways = Lerp(wheelSlipAmountSideways, wheelHit.sidewaysSlip, blend);
    totalSlip = Lerp(totalSlip, combined, blend);
}

void VKTA_WheelCollider::ApplyGrip() {
    const auto& ground = VKTA_GroundMaterials::Instance().Ground(groundIndex);
    isSkidding = totalSlip >= ground.slip;

    const float tyre = deflated ? deflatedStiffnessMultiplier : 1.0f;
    const float handbrake = 1.0f - handbrakeInput * handbrakeGripLoss;
    const float helper = connectedAxle ? connectedAxle->tractionHelpedSidewaysStiffness : 1.0f;
    // Stiffness is set afresh from the ground, so the factors do not pile up. A ground of 1 with a
    // flat tyre at 0.5, the full handbrake and a helper of 1 gives 0.5 forward and 0.4 sideways.
    forwardFrictionCurve.stiffness = ground.forwardStiffness * tyre;
    sidewaysFrictionCurve.stiffness = ground.sidewaysStiffness * tyre * handbrake * helper;
    // Cleared here and not with the brake torque, because the sideways grip above still needed it.
    handbrakeInput = 0.0f;
    if (driftMode) {
        ShapeGripForDrift();
    }

    PhysicsWheel& physics = WheelCollider();
    physics.forwardFriction = forwardFrictionCurve;
    physics.sidewaysFriction = sidewaysFrictionCurve;
    physics.dampingRate = ground.damp;
}

void VKTA_WheelCollider::ShapeGripForDrift() {
    const float slide = Object().DirectionToLocal(Car().Rigid().velocity).x / driftSlideSpeed;
    sqrVel = Lerp(sqrVel, Square(slide), Time::Step() * slipSmoothingRate);
    // Positive forward slip is added in every step and fades only through the blend: without any
    // slide, a steady 0.1 at a step of 0.02 s settles at 0.25.
    sqrVel += std::max(wheelHit.forwardSlip, 0.0f) / 2.0f;

    const auto shape = [this](FrictionCurve& curve, const FrictionCurve& reference, float asymptoteChange,
                              float least, float most) {
        // The limits bound curve values, not the stiffness. With references of 1 and 0.8 and
        // sqrVel at 0.2, a rear tyre's forward values become 0.8 and 0.9.
        curve.extremumValue = Clamp(reference.extremumValue - sqrVel, least, most);
        curve.asymptoteValue = Clamp(reference.asymptoteValue + asymptoteChange, least, most);
    };
    // A spinning rear tyre gains forward bite, which is what carries the car through its slide.
    const float half = sqrVel / 2.0f;
    if (Object().LocalPosition().z < 0.0f) {
        shape(forwardFrictionCurve, forwardFrictionCurve_Def, half, minForwardStiffnessForDrift,
              maxForwardStiffnessForDrift);
    } else {
        // A front tyre loses asymptote instead, and its floor is halved, to 0.375 by default.
        shape(forwardFrictionCurve, forwardFrictionCurve_Def, -half, minForwardStiffnessForDrift / 2.0f,
              maxForwardStiffnessForDrift);
    }
    shape(sidewaysFrictionCurve, sidewaysFrictionCurve_Def, -half, minSidewaysStiffnessForDrift,
          maxSidewaysStiffnessForDrift);
}

}  // namespace driftline

/*
 * Runs a car's driving aids once per physics step: first the systems that act wheel by wheel, then
 * the helpers that act on the body or the front grip. The systems read slip from the axles and
 * wheels, and add brake torque or cut traction or braking where a threshold is reached. The
 * helpers compare the body's motion with its heading and steering, and keep the last heading and
 * two marker objects between steps. The work goes through the car, so OnEnable must have found one
 * first.
 */
#include "vehicle/stability.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"

namespace driftline {
namespace {

constexpr float espBrakeShare = 0.25f;
constexpr float widestHelpedTurn = 10.0f;  // Degrees in one step. It also skips the wrap from 360 to 0.
constexpr float mostHelpedAngularDrag = 10.0f;
constexpr float fullAngularDragKmh = 1000.0f;  // At a strength of 1.

constexpr float yawRatePerSteeringDegree = 3.0f;
constexpr float widestYawAngle = 45.0f;
constexpr float yawSmoothingRate = 5.0f;   // Per second.
constexpr float fullTurnHelpFrom = 10.0f;  // m/s.
constexpr float turnHelpScale = 1.0f / 5000.0f;

SceneObject& AddMarker(SceneObject& parent, std::string_view name, float side) {
    SceneObject& marker = parent.AddChild(name, {side, 2.0f, 0.0f});
    marker.SetLocalScale({0.1f, 0.1f, 3.0f});
    return marker;
}

}  // namespace

void VKTA_Stability::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    Car()._stability = this;
    ABSEngaged = ESPEngaged = TCSEngaged = false;
    velocityAngle = oldRotation = angle = angularVelo = 0.0f;
}

void VKTA_Stability::OnPhysicsStep() {
    RunSystems();
    RunHelpers();
}

// A system that is switched off in the middle of its work must not keep its lamp lit.
void VKTA_Stability::RunSystems() {
    ABSEngaged = ESPEngaged = TCSEngaged = false;
    if (ESP) {
        RunESP();
    }
    if (TCS) {
        RunTCS();
    }
    if (ABS) {
        RunABS();
    }
}

void VKTA_Stability::RunHelpers() {
    const bool grounded = Car().IsGrounded();
    // In the air this stays null, which skips the traction and turn helpers; only the angular drag
    // helper works off the ground.
    VKTA_Axle* front = grounded ? Car().FrontAxle() : nullptr;
    if (steeringHelper && grounded) {
        HelpSteering();
    }
    if (tractionHelper && front != nullptr) {
        HelpTraction(*front);
    } else if (front != nullptr) {
        // A stiffness lowered in an earlier step would otherwise stay after the helper is switched
        // off.
        front->tractionHelpedSidewaysStiffness = 1.0f;
    }
    if (angularDragHelper) {
        HelpAngularDrag();
    }
    if (turnHelper && front != nullptr && PrepareMarkers()) {
        HelpTurning(*front);
    }
}

void VKTA_Stability::RunESP() {
    const VKTA_Axle* front = Car().FrontAxle();
    const VKTA_Axle* rear = Car().RearAxle();
    // Both are needed, since each axle's braking is sized by the slip of the other.
    if (front == nullptr || rear == nullptr) {
        return;
    }
    const float frontSlip = front->SummedSidewaysSlip();
    const float rearSlip = rear->SummedSidewaysSlip();
    ESPEngaged = std::max(std::abs(frontSlip), std::abs(rearSlip)) >= engageESPThreshold;
    BrakeAgainstSlide(*front, frontSlip, rearSlip);
    BrakeAgainstSlide(*rear, rearSlip, frontSlip);
}

// An axle's own slip sets it off, but the other axle's slip picks the wheel and the amount.
void VKTA_Stability::BrakeAgainstSlide(const VKTA_Axle& axle, float ownSlip, float otherSlip) const {
    VKTA_WheelCollider* wheel = otherSlip < 0.0f ? axle.leftWheelCollider : axle.rightWheelCollider;
    if (axle.isBrake && wheel != nullptr && std::abs(ownSlip) >= engageESPThreshold) {
        // With an other slip of -0.6, an intensity of 1 and a maximum of 2000, the left wheel gets
        // 0.6 * 1 * 0.25 * 2000 = 300.
        wheel->AddBrakeTorque(std::abs(otherSlip) * ESPIntensity * espBrakeShare * axle.maxBrakeTorque);
    }
}

void VKTA_Stability::RunTCS() {
    const auto direction = static_cast<float>(Car().direction);
    for (const VKTA_Axle* axle : Car().poweredAxles) {
        if (axle == nullptr) {
            continue;
        }
        axle->ForEachWheel([&](VKTA_WheelCollider& wheel) {
            // The direction turns the sign round: at -1, a slip of -0.4 becomes 0.4 and passes the
            // default 0.35.
            if (wheel.wheelSlipAmountForward * direction >= engageTCSThreshold) {
                wheel.CutTractionTCS(TCSIntensity);
                TCSEngaged = true;
            }
        });
    }
}

void VKTA_Stability::RunABS() {
    for (const VKTA_Axle* axle : Car().brakedAxles) {
        if (axle == nullptr) {
            continue;
        }
        axle->ForEachWheel([&](VKTA_WheelCollider& wheel) {
            // Light braking needs more slip to set it off: at half brake a slip of 0.6 gives 0.3,
            // below the default 0.35.
            if (std::abs(wheel.wheelSlipAmountForward) * axle->brakeInput >= engageABSThreshold) {
                wheel.CutBrakeABS(ABSIntensity);
                ABSEngaged = true;
            }
        });
    }
}

void VKTA_Stability::HelpSteering() {
    const float heading = Object().EulerAngles().y;
    const float turned = heading - oldRotation;
    if (std::abs(turned) < widestHelpedTurn) {
        Vec3& velocity = Car().Rigid().velocity;
        // At a strength of 0.1, a body that turned 4 degrees takes the velocity 0.2 degrees with
        // it; the speed is unchanged.
        velocity = Quat::Yaw(turned * steerHelperStrength / 2.0f) * velocity;
    }
    // Kept even when the turn was too wide, so that the next step compares with this one.
    oldRotation = heading;
}

void VKTA_Stability::HelpTraction(VKTA_Axle& front) {
    const RigidBody& body = Car().Rigid();
    const Vec3 travel = Object().DirectionToLocal(body.velocity).WithY(0.0f).Normalized();
    // Rounding can push part of a unit vector just past 1, where asin gives NaN, hence the clamp.
    angle = -std::asin(Clamp(travel.x, -1.0f, 1.0f));
    angularVelo = body.angularVelocity.y;
    const bool steersAgainstSlide = angle * front.steerAngle < 0.0f;
    // A spin of 2 radians a second at a strength of 0.1 takes off 0.2 and leaves a stiffness of
    // 0.8.
    const float gripLoss =
        steersAgainstSlide ? Clamp01(std::abs(angularVelo) * tractionHelperStrength) : 0.0f;
    front.tractionHelpedSidewaysStiffness = 1.0f - gripLoss;
}

void VKTA_Stability::HelpAngularDrag() const {
    const float share = Clamp01(Car().physicalSpeed * angularDragHelperStrength / fullAngularDragKmh);
    Car().Rigid().angularDrag = mostHelpedAngularDrag * share;
}

// The first two calls make a marker each and the third is the first to return true. HelpTurning
// uses both without a test, so it must wait for that.
bool VKTA_Stability::PrepareMarkers() {
    if (!steeringDirection) {
        steeringDirection = AddMarker(Object(), "Steering Direction", 1.0f);
    } else if (!velocityDirection) {
        velocityDirection = AddMarker(Object(), "Velocity Direction", -1.0f);
    } else {
        return true;
    }
    return false;
}

void VKTA_Stability::HelpTurning(const VKTA_Axle& front) {
    RigidBody& body = Car().Rigid();
    const float forwardSpeed = Object().DirectionToLocal(body.velocity).z;
    velocityAngle = body.angularVelocity.y * radiansToDegrees * Sign(forwardSpeed);
    // A yaw rate of 30 degrees a second counts as 10 degrees of steering, which makes it
    // comparable with the wheels.
    const float yawAsSteering =
        Clamp(velocityAngle / yawRatePerSteeringDegree, -widestYawAngle, widestYawAngle);
    // The marker's own rotation is the memory of the smoothing. With a step of 0.02 seconds it
    // moves a tenth of the way to the new angle.
    const Quat turning =
        Lerp(velocityDirection->LocalRotation(), Quat::Yaw(yawAsSteering), Time::Step() * yawSmoothingRate);
    const Quat steered = Quat::Yaw(front.steerAngle);
    velocityDirection->SetLocalRotation(turning);
    steeringDirection->SetLocalRotation(steered);

    // Angle gives no sign, so the y parts of the two yaw rotations tell which way to push.
    const float shortfall = Angle(turning, steered) * (steered.y > turning.y ? 1.0f : -1.0f);
    const float speed = Clamp(forwardSpeed, -fullTurnHelpFrom, fullTurnHelpFrom);
    // The speed brings its own sign, so the push vanishes at rest and turns round in reverse. 10
    // degrees at 10 m/s and a strength of 0.1 give 10 * 10 / 5000 * 0.1 = 0.002.
    const float yawChange = shortfall * speed * turnHelpScale * turnHelperStrength;
    body.AddRelativeTorque(Vec3::up * yawChange, ForceMode::VelocityChange);
}

}  // namespace driftline

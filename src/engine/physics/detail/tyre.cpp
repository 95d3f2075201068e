/*
 * Works out one wheel's spin and the push its tyre gives the body, a short sub-step at a time. A
 * tyre starts in the air; Touch fixes the load and the two directions of push for the step, and
 * SubStep then drives and brakes the wheel before it turns slip into impulses on the shared
 * BodyMotion. Touch has to come first, since without it SubStep changes only the spin.
 */
#include "engine/physics/detail/tyre.h"

namespace driftline {
namespace {

/// Slip is measured against at least this speed, in m/s, so that it stays calm at a crawl.
constexpr float slowestSlipSpeed = 4.0f;
/// Sets how easily a slide scores.
constexpr float sidewaysSlipGain = 1.5f;
// The arctangent nears 1.57, which the gain would raise to about 2.36; from a slide of one radian
// on, the slip stays at this value.
constexpr float largestSidewaysSlip = 1.5f;
/// Below this speed grip blends to the curve's peak, which keeps a parked car still.
constexpr float stickingSpeed = 1.0f;
// Keeps the inverse inertia finite, at most 10000, when a wheel's mass or radius is zero.
constexpr float smallestInertia = 1e-4f;

float Limited(float value, float limit) {
    return Clamp(value, -limit, limit);
}

}  // namespace

// With this lever, Dot(angular, lever) is the speed that the body's turning gives the point along
// the direction. The floor on speedChange lets callers divide by it even if an impulse moves
// nothing.
Tyre::Line::Line(const BodyMotion& body, Vec3 point, Vec3 direction, Vec3 groundVelocity)
    : direction(direction),
      lever(Cross(point - body.center.position, direction)),
      velocityChange(body.VelocityChange(direction)),
      spinChange(body.SpinChange(lever)),
      speedChange(std::max(Dot(direction, velocityChange) + Dot(lever, spinChange), 1e-9f)),
      groundSpeed(Dot(direction, groundVelocity)) {}

float Tyre::Line::Speed(const BodyMotion& body) const {
    return Dot(body.linear, direction) + Dot(body.angular, lever) - groundSpeed;
}

void Tyre::Line::Push(BodyMotion& body, float impulse) const {
    body.linear += velocityChange * impulse;
    body.angular += spinChange * impulse;
}

Tyre::Tyre(const PhysicsWheel& wheel, float spin, float subStep)
    : wheel(&wheel),
      subStep(subStep),
      inverseInertia(1.0f / std::max(0.5f * wheel.mass * Square(wheel.radius), smallestInertia)),
      spin(spin) {}

void Tyre::Touch(const BodyMotion& body, const WheelHit& hit, Vec3 point, Vec3 forward, Vec3 groundVelocity) {
    grounded = true;
    loadImpulse = hit.force * subStep;
    along = Line(body, point, forward, groundVelocity);
    across = Line(body, point, Cross(hit.normal, forward), groundVelocity);
}

void Tyre::SubStep(BodyMotion& body) {
    const float brakeLeft = DriveAndBrake();
    if (!grounded) {
        return;
    }
    const float groundSpeed = along.Speed(body);
    const float sideSpeed = across.Speed(body);
    const float rimSpeed = spin * wheel->radius;
    const float reference = std::max(std::abs(groundSpeed), slowestSlipSpeed);
    // Dividing by the larger speed keeps the slip within -2 and 2. With the ground at 10 m/s and
    // the rim at 12 it is 2 / 12, about 0.17; a locked wheel at 10 m/s gives -1.
    forwardSlip = (rimSpeed - groundSpeed) / std::max(reference, std::abs(rimSpeed));
    sidewaysSlip = Limited(sidewaysSlipGain * std::atan(sideSpeed / reference), largestSidewaysSlip);

    const float speed = std::sqrt(Square(groundSpeed) + Square(sideSpeed));
    const float forwardLimit = GripLimit(wheel->forwardFriction, forwardSlip, speed);
    const float sidewaysLimit = GripLimit(wheel->sidewaysFriction, sidewaysSlip, speed);
    along.Push(body, GripAlong(rimSpeed - groundSpeed, forwardLimit, brakeLeft));
    // The impulse that would end the slide at once, cut to what the grip allows.
    across.Push(body, Limited(-sideSpeed / across.speedChange, sidewaysLimit));
}

// Gives the angular impulse that the brake has to spare once the wheel has stopped.
float Tyre::DriveAndBrake() {
    spin += wheel->motorTorque * subStep * inverseInertia;
    spin *= Clamp01(1.0f - wheel->dampingRate * subStep * inverseInertia);
    // The brake acts after the motor, so it can hold the wheel against the torque. It takes no
    // more than the spin there is, or it would turn the wheel backwards.
    const float braking = std::max(wheel->brakeTorque, 0.0f) * subStep * inverseInertia;
    const float taken = std::min(std::abs(spin), braking);
    spin -= Sign(spin) * taken;
    return (braking - taken) / inverseInertia;
}

float Tyre::GripLimit(const FrictionCurve& curve, float slip, float speed) const {
    const float grip = curve.Evaluate(slip);
    // At 0.25 m/s the grip is a quarter the curve's value and three quarters its peak.
    return std::max(speed < stickingSpeed ? Lerp(curve.Peak(), grip, speed / stickingSpeed) : grip, 0.0f) *
           loadImpulse;
}

// Gives the impulse on the body. The road turns the wheel only with what the brake cannot hold.
float Tyre::GripAlong(float slipSpeed, float limit, float brakeLeft) {
    const float radius = wheel->radius;
    if (brakeLeft > 0.0f) {
        // Spare braking means that the spin is zero. If the brake can also bear the torque of the
        // impulse that stops the contact, the wheel stays locked.
        const float locked = Limited(slipSpeed / along.speedChange, limit);
        if (std::abs(locked) * radius <= brakeLeft) {
            return locked;
        }
    }
    const float held = Sign(slipSpeed) * brakeLeft;
    const float rimChange = radius * inverseInertia;
    // Solves for the impulse after which rim and ground move at one speed: the body gains
    // speedChange per newton-second while the rim loses radius * rimChange. If the limit cuts it,
    // the wheel goes on slipping.
    const float impulse =
        Limited((slipSpeed + held * rimChange) / (along.speedChange + radius * rimChange), limit);
    spin -= (impulse * radius - held) * inverseInertia;
    return impulse;
}

}  // namespace driftline

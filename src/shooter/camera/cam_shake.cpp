/*
 * Turns shots and explosions into a trauma of 0 to 1, and trauma into a noisy offset and tilt.
 * Shake sets the trauma and the strength together; OnFrame then moves the object while the trauma
 * fades, and eases it back to rest afterwards.
 */
#include "shooter/camera/cam_shake.h"

#include "engine/core/noise.h"
#include "shooter/player/player_stats.h"

namespace driftline::fennic {
namespace {

constexpr float fullTraumaDistance = 10.0f;
constexpr float noiseSpeedExponent = 0.3f;
constexpr float leastDecay = 0.3f;

}  // namespace

void CamShake::FeelExplosionAt(Vec3 point) {
    if (CamShake* shake = instance()) {
        shake->ExplosionShake(Distance(shake->Object().Position(), point));
    }
}

void CamShake::Shake(float amount, float newPower, float newMovementAmount, float newRotationAmount) {
    SetTrauma(amount);
    power = newPower;
    movementAmount = newMovementAmount;
    rotationAmount = newRotationAmount;
}

void CamShake::ShootShake(float amount) {
    Shake(trauma + amount, 16.0f, 0.8f, 17.0f);
}

void CamShake::ExplosionShake(float distance) {
    // Up to a distance of 10 this adds a full 1, and at 20 it adds 0.5. The max also prevents
    // division by zero.
    Shake(trauma + fullTraumaDistance / std::max(distance, fullTraumaDistance), 30.0f, 1.0f, 30.0f);
}

float CamShake::GetFloat(float seed) const {
    return (PerlinNoise(seed, timeCounter) - 0.5f) * 2.0f;
}

void CamShake::OnFrame() {
    if (!PlayerStats::Controllable()) {
        return;
    }
    const float dt = Time::Delta();
    const Vec3 offset = trauma > 0.0f ? NextOffset(dt) : Lerp(Object().LocalPosition(), Vec3::zero, dt);
    Object().SetLocalPose({offset, Quat::Euler(offset * rotationAmount)});
}

Vec3 CamShake::NextOffset(float dt) {
    timeCounter += power * dt * std::pow(trauma, noiseSpeedExponent);
    // Separate seeds keep the three axes from moving in step.
    const Vec3 noise{GetFloat(1.0f), GetFloat(10.0f), traumaDepthMag * GetFloat(100.0f)};
    const Vec3 offset = noise * movementAmount * trauma;
    // The constant part lets the trauma reach zero: with a decay of 1.3 it falls by 1.69 a second
    // at full trauma, and still by about 0.39 near none.
    SetTrauma(trauma - dt * traumaDecay * (trauma + leastDecay));
    return offset;
}

}  // namespace driftline::fennic

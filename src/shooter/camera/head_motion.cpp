/*
 * Adds breathing, head bob and lean to the objects that carry these components. Heave adds a step
 * to the current pose, while EaseToward draws the object to a fixed target.
 */
#include "shooter/camera/head_motion.h"

#include "shooter/effects/easing.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_stats.h"

namespace driftline::fennic {
namespace {

constexpr float risePerAmplitude = 1.0f / 400.0f;
constexpr float nodPerAmplitude = 1.0f / 100.0f;
constexpr float settleRate = 2.0f;

void Heave(SceneObject& object, float amplitude, float frequency, bool nods) {
    const float phase = Time::SinceSceneLoad() * frequency;
    // A step from wherever the object is, at most 0.0005 for an amplitude of 0.2.
    object.Move(Vec3::up * (amplitude * std::sin(phase) * risePerAmplitude));
    if (nods) {
        object.Rotate(Quat::AngleAxis(amplitude * std::cos(phase) * nodPerAmplitude, Vec3::right));
    }
}

}  // namespace

void Breathing::OnFrame() {
    Heave(Object(), amplitude, frequency, applyRotation);
}

void HeadBob::OnCreate() {
    // Heave keeps no rest pose, so this one is what the head settles back to below walking speed.
    origPos = Object().LocalPosition();
    origRot = Object().LocalRotation();
}

void HeadBob::OnFrame() {
    if (!PlayerStats::Controllable()) {
        return;
    }
    if (Player->velocity.Length() < Player->Get<PlayerMovement>()->walkSpeed) {
        EaseToward(Object(), Pose{origPos, origRot}, settleRate * Time::Delta());
    } else {
        Heave(Object(), headBobAmplitude, headBobFrequency, true);
    }
}

void CameraTilt::OnFrame() {
    if (!PlayerStats::Controllable()) {
        return;
    }
    const Vec3 lean = Vec3{InputManager::y, 0.0f, -InputManager::x}.Normalized();
    // With a tiltAmount of 2, input x = 1 alone rolls by -2 degrees. Normalizing keeps diagonal
    // input from leaning further, and a player at a standstill levels out even with input held.
    const Quat target = player->currentSpeed == 0.0f ? Quat::identity : Quat::Euler(lean * tiltAmount);
    EaseToward(Object(), target, Time::Delta() * tiltSpeed);
}

}  // namespace driftline::fennic

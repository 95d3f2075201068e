// What is seen and heard of a wheel.

#include "engine/audio/audio_source.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/effects/audio_source.h"
#include "vehicle/effects/skidmarks.h"
#include "vehicle/effects/skidmarks_manager.h"
#include "vehicle/get_bounds.h"
#include "vehicle/ground_materials.h"

namespace driftline {
namespace {

// One turn a minute is 360 degrees in 60 seconds.
constexpr float degreesPerSecondPerRpm = 6.0f;
constexpr float movingFrom = 0.1f;  // m/s.
constexpr float pitchAtFullVolume = 0.8f;
constexpr float skidLoudestWithin = 5.0f;
constexpr float skidHeardWithin = 50.0f;

}  // namespace

void VKTA_WheelCollider::AlignToModel() {
    PhysicsWheel& physics = WheelCollider();
    // Half the suspension distance above the model: 0.1 m for a distance of 0.2.
    Object().SetPosition(wheelModel->Position() + Object().Up() * physics.suspensionDistance / 2.0f);
    physics.radius = VKTA_GetBounds::MaxBoundsExtent(*wheelModel);
}

// A model need not be centred or turned like the wheel, so it spins on a pivot that is.
void VKTA_WheelCollider::PutModelOnPivot() {
    if (!wheelModel) {
        return;
    }
    const Pose hub{VKTA_GetBounds::GetBoundsCenter(*wheelModel), Object().Rotation()};
    SceneObject& pivot = SceneObject::Create("Pivot_" + wheelModel->Name(), hub);
    pivot.SetLayer(wheelModel->Layer());
    // The pivot must take the model's old parent before the model moves under it.
    pivot.SetParent(wheelModel->Parent());
    wheelModel->SetParent(&pivot);
    // From here on the pivot is what gets hidden, placed and spun, and the model follows as its
    // child.
    wheelModel = pivot;
}

void VKTA_WheelCollider::PlaceModel() {
    const PhysicsWheel& physics = WheelCollider();
    // At 600 rpm a frame of 0.02 s adds 72 degrees, and the wrap keeps the angle from growing
    // without end.
    wheelRotation = Repeat(wheelRotation + physics.Rpm() * degreesPerSecondPerRpm * Time::Delta(), 360.0f);

    // Mirrors camber, caster and offset between the sides, so a positive offset moves either wheel
    // inward.
    const float side = IsOnLeft() ? -1.0f : 1.0f;
    const Quat tilt =
        Quat::AngleAxis(caster * side, Vec3::right) * Quat::AngleAxis(camber * side, Vec3::forward);
    const Quat turn = Quat::Euler(wheelRotation, physics.steerAngle, 0.0f);
    const Vec3 hub = physics.WorldPose().position - Object().Right() * offset * side;
    wheelModel->SetWorldPose({hub, Object().Rotation() * tilt * turn});
}

void VKTA_WheelCollider::LeaveSkidMark() {
    const float excessSlip = totalSlip - VKTA_GroundMaterials::Instance().Ground(groundIndex).slip;
    const Vec3 velocity = Car().Rigid().velocity;
    if (!drawSkid || !isGrounded || excessSlip <= 0.0f || velocity.Length() <= movingFrom) {
        // The next mark then starts afresh instead of continuing from this index.
        lastSkidmark = VKTA_Skidmarks::noMark;
        return;
    }
    // Moved one step ahead along the car's velocity: 0.4 m at 20 m/s and a step of 0.02 s.
    const Vec3 point = wheelHit.point + velocity * Time::Step();
    lastSkidmark = VKTA_SkidmarksManager::Instance().AddSkidMark(point, wheelHit.normal, excessSlip, width,
                                                                 lastSkidmark, groundIndex);
}

void VKTA_WheelCollider::CreateTyreSound() {
    if (CarController() != nullptr) {
        skidAudioSource =
            VKTA_AudioSource::NewAudioSource(Car().Object(), "Skid Sound AudioSource", skidLoudestWithin,
                                             skidHeardWithin, 0.0f, nullptr, true, true, false);
    }
}

void VKTA_WheelCollider::PlayTyreSound() {
    AudioSource* source = skidAudioSource;
    // A wheel created without a car has no source.
    if (source == nullptr) {
        return;
    }
    const auto& ground = VKTA_GroundMaterials::Instance().Ground(groundIndex);
    float volume = 0.0f;
    if (totalSlip > ground.slip) {
        skidClip = ground.groundSound;
        skidVolume = ground.volume;
        source->clip = skidClip;
        // This runs in every step of a skid, so a clip that is already playing is left to play on.
        if (!source->IsPlaying()) {
            source->Play();
        }
        const bool isMoving = Car().Rigid().velocity.Length() > movingFrom;
        // A slip of 0.6 over a threshold of 0.25, with a ground volume of 0.8, gives 0.28 and so a
        // pitch of 0.944. At a standstill the source plays on at volume 0.
        volume = isMoving ? skidVolume * Clamp01(totalSlip - ground.slip) : 0.0f;
    } else if (source->IsPlaying()) {
        source->Stop();
    }
    source->volume = volume;
    source->pitch = Lerp(1.0f, pitchAtFullVolume, volume);
}

}  // namespace driftline

/*
 * Small behaviours that work independently: a random sound, a body put to sleep, a copied field of
 * view and a label turned with the camera.
 */
#include "career/ui/scene_helpers.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace driftline {

void ZK_PlaySound::PlayCurrentSound() {
    const AudioClipPtr clip = sounds.empty() ? nullptr : Random().Pick(sounds);
    if (clip) {
        // Time scale lowers the pitch in slow motion: a pick of 1.0 at half speed plays at 0.5.
        source->pitch = Random().Range(pitchRange.x, pitchRange.y) * Time::Scale();
        source->volume = volume;
        source->PlayOneShot(clip, volume);
    }
}

void ZK_Prop::OnFirstFrame() {
    rigid = Get<RigidBody>();
    if (rigid) {
        rigid->Sleep();
    }
}

void ZK_SetFOVFromAnim::OnFrame() {
    if (animCamera && targetCamera && targetCamera->Object().IsWithin(Object())) {
        targetCamera->fieldOfView = animCamera->fieldOfView;
    }
}

void ZK_TextToCameraRotation::OnFrame() {
    if (const Camera* camera = Camera::Main()) {
        Object().SetRotation(camera->Object().Rotation());
    }
}

}  // namespace driftline

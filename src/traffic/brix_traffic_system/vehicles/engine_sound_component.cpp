/*
 * Drives a looping audio source from a car's speed, setting volume and pitch by the share of its
 * top speed.
 */
#include "traffic/brix_traffic_system/vehicles/engine_sound_component.h"

namespace driftline::BrixTrafficSystem {

void EngineSoundComponent::Initialize() {
    if (!audioSource) {
        audioSource = Object().GetOrAdd<AudioSource>();
    }
    audioSource->loop = true;
}

void EngineSoundComponent::Play(float masterVolume) const {
    audioSource->volume = masterVolume;
    audioSource->Play();
}

void EngineSoundComponent::UpdateEngineSound(float velocity, float maxVelocity, float masterVolume) const {
    // A top speed of 0 counts as idling and avoids the division. At half speed the default ranges
    // give a pitch of 0.8 and a volume of 0.75 before the master volume.
    const float effort = maxVelocity != 0.0f ? velocity / maxVelocity : 0.0f;
    audioSource->volume = LerpUnclamped(minVolume, maxVolume, effort) * masterVolume;
    audioSource->pitch = LerpUnclamped(minPitch, maxPitch, effort);
}

}  // namespace driftline::BrixTrafficSystem

#pragma once

#include "engine/audio/audio_source.h"

namespace driftline::BrixTrafficSystem {

/// A traffic car's engine: one loop that rises with its speed.
class EngineSoundComponent : public Component {
public:
    float minPitch = 0.6f;
    float maxPitch = 1.0f;
    float minVolume = 0.5f;
    float maxVolume = 1.0f;
    Ref<AudioSource> audioSource;

    /// The other operations need it first. Without a source it takes the one on its object.
    void Initialize();
    void Play(float masterVolume) const;
    void Stop() const { audioSource->Stop(); }
    void UpdateEngineSound(float velocity, float maxVelocity, float masterVolume) const;
};

}  // namespace driftline::BrixTrafficSystem

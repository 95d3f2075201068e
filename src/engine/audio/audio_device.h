#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/vector.h"

namespace driftline {

/// One sound as it is to be heard in this frame.
struct Voice {
    std::uint64_t id = 0;  ///< The same from frame to frame.
    AudioClipPtr clip;
    float time = 0.0f;  ///< Where in the clip it starts if it is not sounding yet.
    bool loop = false;
    float gain = 1.0f;
    float pitch = 1.0f;
    Vec3 direction;  ///< In the listener's axes. Its length, up to 1, is how clearly it comes from there.
    float bassGain = 1.0f;
    float trebleGain = 1.0f;
};

struct StereoSamples {
    Samples left;
    Samples right;
};

/// Where sound goes. There is one at a time, and it may outlast a run.
class AudioDevice {
public:
    static constexpr int defaultVoiceCount = 48;

    /// The system's output. Without one it says so and gives null, and the game plays silently.
    static std::shared_ptr<AudioDevice> Open();
    /// A device that mixes only when Render asks it to.
    static std::shared_ptr<AudioDevice> OpenLoopback(int voiceCount = defaultVoiceCount);

    struct Backend;
    explicit AudioDevice(std::unique_ptr<Backend> backend);
    ~AudioDevice();

    int VoiceCount() const;
    /// From now on these sound and no others. There must be no more than VoiceCount.
    void Play(std::span<const Voice> voices);
    /// For a loopback device: the next stretch of the mix.
    StereoSamples Render(float seconds);

private:
    std::unique_ptr<Backend> backend;
};

/// Sends the current run's sound to the device: `PlaySoundThrough(AudioDevice::Open())`. Null is silence.
void PlaySoundThrough(std::shared_ptr<AudioDevice> device);

}  // namespace driftline

#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace driftline {

/// Keeps every source's time on the game's clock and, when there is a device, tells it what is to be heard.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();

    void Add(AudioSource& source) { sources.Append(source.liveLink); }
    void SetDevice(std::shared_ptr<AudioDevice> newDevice);

private:
    void Update();
    void CollectVoices(AudioSource& source, const Pose& ears);
    void KeepLoudestVoices();
    static float DopplerFactor(AudioSource& source, float distance);

    LinkedList<AudioSource> sources;
    std::shared_ptr<AudioDevice> device;
    std::vector<Voice> voices;
};

}  // namespace driftline

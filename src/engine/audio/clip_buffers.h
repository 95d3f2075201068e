#pragma once

#include <future>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/open_al.h"

namespace driftline {

/// The device's copies of the clips that it has been asked to play. Its context must be current throughout.
class ClipBuffers {
public:
    /// Clips longer than `longestWait` seconds are synthesised in the background.
    explicit ClipBuffers(float longestWait) : longestWait(longestWait) {}
    ClipBuffers(const ClipBuffers&) = delete;
    ClipBuffers& operator=(const ClipBuffers&) = delete;
    ~ClipBuffers();

    /// 0 while the clip is not ready.
    ALuint Find(const AudioClipPtr& clip);
    /// Frees the copies of the clips that nobody else holds any more.
    void Sweep();

private:
    struct Entry {
        std::future<Samples> pending;
        ALuint buffer = 0;
    };

    float longestWait;
    std::unordered_map<AudioClipPtr, Entry> entries;
};

}  // namespace driftline

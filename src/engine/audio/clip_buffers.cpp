/*
 * Makes an OpenAL buffer for a clip when it is first asked for, and frees it once the map is the
 * clip's last owner.
 */
#include "engine/audio/clip_buffers.h"

#include "engine/core/scalar.h"

namespace driftline {
namespace {

ALuint Upload(const Samples& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), bytes, samplesPerSecond);
    return buffer;
}

}  // namespace

ClipBuffers::~ClipBuffers() {
    for (const auto& [clip, entry] : entries) {
        alDeleteBuffers(1, &entry.buffer);
    }
}

ALuint ClipBuffers::Find(const AudioClipPtr& clip) {
    const auto [found, isNew] = entries.try_emplace(clip);
    Entry& entry = found->second;
    if (isNew) {
        // A deferred task runs inside get() on the calling thread, so a short clip is ready in the
        // same call.
        const auto policy = clip->Length() > longestWait ? std::launch::async : std::launch::deferred;
        entry.pending = std::async(policy, [clip] { return clip->Synthesise(); });
    }
    // A deferred future reports `deferred`, not `timeout`, and so passes. get() leaves the future
    // invalid, which keeps the upload to one.
    if (entry.pending.valid() &&
        entry.pending.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        entry.buffer = Upload(entry.pending.get());
    }
    return entry.buffer;
}

void ClipBuffers::Sweep() {
    std::erase_if(entries, [](const auto& item) {
        // The key is itself one owner. A running task holds another, so its entry stays.
        const bool abandoned = item.first.use_count() == 1;
        if (abandoned) {
            alDeleteBuffers(1, &item.second.buffer);
        }
        return abandoned;
    });
}

}  // namespace driftline

/*
 * Keeps a source's list of playbacks. Play and PlayOneShot append to it through Start, Advance
 * moves the times on and drops what has ended, and disabling the source empties it. A playback of
 * an earlier `clip` counts as gone at once for the queries, although it stays in the list until
 * the next Advance or Play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/per_run.h"

namespace driftline {
namespace {

/// Ids are never reused, because a device may outlast a run.
std::uint64_t NextPlaybackId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

void AudioSource::Play() {
    // One-shots stay, so at most one playback in the list is not a one-shot.
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.oneShot; });
    Start(clip, false, 1.0f);
}

void AudioSource::PlayOneShot(AudioClipPtr sound, float volumeScale) {
    Start(std::move(sound), true, volumeScale);
}

void AudioSource::Stop() {
    playbacks.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks, [this](const Playback& playback) { return !IsReplaced(playback); });
}

float AudioSource::PlayTime() const {
    for (const Playback& playback : playbacks) {
        if (!playback.oneShot && !IsReplaced(playback)) {
            return static_cast<float>(playback.time);
        }
    }
    return 0.0f;
}

void AudioSource::OnEnable() {
    PerRun<AudioSystem>().Add(*this);
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    liveLink.Leave();
    Stop();
    // A negative distance keeps movement made while disabled from being heard as a Doppler shift.
    lastDistance = -1.0f;
    recedingSpeed = 0.0f;
}

void AudioSource::Start(AudioClipPtr sound, bool oneShot, float volumeScale) {
    // Not IsLive: a neighbour that wakes first may start it before its own OnEnable.
    if (sound && IsEnabled() && Object().IsActive()) {
        playbacks.push_back({.clip = std::move(sound),
                             .id = NextPlaybackId(),
                             .oneShot = oneShot,
                             .volumeScale = volumeScale});
    }
}

void AudioSource::Advance(float seconds) {
    const float played = pitch > 0.0f ? seconds * pitch : 0.0f;
    for (Playback& playback : playbacks) {
        // The exchange yields the old flag, so the first Advance adds 0 and the later ones add the
        // full step.
        playback.time += std::exchange(playback.begun, true) ? played : 0.0f;
        if (Loops(playback)) {
            // Keeps the overshoot, so the loop stays in step: 2.1 s into a 2 s clip becomes 0.1 s.
            playback.time = std::fmod(playback.time, playback.clip->Length());
        }
    }
    std::erase_if(playbacks, [this](const Playback& playback) {
        const bool ended = !Loops(playback) && playback.time + timeTolerance >= playback.clip->Length();
        return ended || IsReplaced(playback);
    });
}

}  // namespace driftline

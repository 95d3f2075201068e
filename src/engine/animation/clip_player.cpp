/*
 * Plays a single clip through the rig at full weight, without fading. Play picks the clip and
 * rewinds it, and Advance moves it on and lets go of it at its end.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/log.h"

namespace driftline {

void ClipPlayer::Play() {
    if (!clips.empty()) {
        Play(clips.front()->Name());
    }
}

void ClipPlayer::Play(std::string_view clipName) {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::Name);
    if (found == clips.end()) {
        Log::Warning("\"{}\" has no clip \"{}\"", Object().Name(), clipName);
        return;
    }
    playing = *found;
    time = 0.0f;
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ClipPlayer::OnDisable() {
    Animated::OnDisable();
    Stop();
}

void ClipPlayer::Advance(float seconds) {
    if (!playing) {
        return;
    }
    time += seconds;
    // A clip without length has nothing to wrap around, so it ends like one that does not loop.
    const bool loops = playing->Loops() && playing->Length() > 0.0f;
    if (loops) {
        time = Repeat(time, playing->Length());
    }
    rig.Mix(Object(), playing, time, 1.0f);
    if (!loops && time + timeTolerance >= playing->Length()) {
        // Comes before Apply, where a property's setter may call Play; stopping afterwards would
        // drop that new clip.
        Stop();
    }
    rig.Apply();
}

}  // namespace driftline

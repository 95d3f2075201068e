#pragma once

#include "content/kit/synthesis.h"

namespace driftline::sounds {

/// Bell-like notes, one every `interval` seconds, each ringing for `decay`.
inline synth::Patch Chime(std::initializer_list<int> notes, float interval, float decay) {
    synth::Patch patch;
    float start = 0.0f;
    for (const int note : notes) {
        const float hz = synth::NoteHz(note);
        patch.push_back({.hz = hz, .start = start, .decay = decay});
        patch.push_back({.hz = 3.0f * hz, .start = start, .decay = 0.4f * decay, .gain = 0.25f});
        start += interval;
    }
    return patch;
}

}  // namespace driftline::sounds

/*
 * Turns clip lengths into sample counts and runs a clip's recipe on demand.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/scalar.h"

namespace driftline {

// Rounds to the nearest sample: 0.5 seconds give 22050.
int SampleCount(float seconds) {
    return static_cast<int>(std::lround(static_cast<double>(seconds) * samplesPerSecond));
}

AudioClip::AudioClip(std::string name, float seconds, Recipe recipe)
    : name(std::move(name)), length(std::max(seconds, 1.0f / samplesPerSecond)), recipe(std::move(recipe)) {}

Samples AudioClip::Synthesise() const {
    Samples samples(SampleCount(length));
    if (recipe) {
        recipe(samples);
    }
    return samples;
}

}  // namespace driftline

#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

/// Sounds from short descriptions. Times are seconds and frequencies hertz.
namespace driftline::synth {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Pulse,
    Metal,   ///< The clashing partials of a struck plate.
    Rumble,  ///< Noise below the frequency.
    Noise,   ///< Noise around it.
    Hiss,    ///< Noise above it.
};

/// One ingredient of a sound: a wave that swells, holds and dies away.
struct Layer {
    Wave wave = Wave::Sine;
    float hz = 440.0f;
    float endHz = 0.0f;  ///< What it glides toward, fast at first; 0 for a steady note.
    float start = 0.0f;
    float attack = 0.001f;
    float hold = 0.0f;
    float decay = 0.1f;
    float gain = 1.0f;
    float sharpness = 1.0f;  ///< How narrow a noise is; from about 8 it whistles.
    float cutoff = 0.0f;     ///< Dulls a tone above this frequency; 0 leaves it bright.

    float Duration() const { return attack + hold + decay; }
};

/// The layers of one sound.
using Patch = std::vector<Layer>;

/// What is done to a sound once its layers are mixed.
struct Finish {
    float peak = 0.8f;
    float drive = 0.0f;  ///< Overdrive: 1 thickens, 4 roars.
    float echo = 0.0f;   ///< How much of a yard's walls is heard, in 0..1.
};

/// Draws into samples that join end to start.
using LoopRecipe = std::function<void(Samples&, RandomSource&)>;

// Both keep one clip for each name, and seed its chance from that name.
AudioClipPtr OneShot(std::string_view name, Patch layers, Finish finish = {});
AudioClipPtr Loop(std::string_view name, float seconds, LoopRecipe recipe, Finish finish = {});

/// `count` takes of one sound, each a little higher or lower, named "Name 1", "Name 2" and so on.
std::vector<AudioClipPtr> Takes(std::string_view name, int count, const Patch& layers, Finish finish = {});

/// Copies of a layer at random moments within `seconds` and at random pitches, ever quieter: debris, gravel.
Patch Scatter(const Layer& grain, int count, float seconds);
Patch Delayed(Patch layers, float seconds);
Patch operator+(Patch first, const Patch& second);

/// Of a note numbered in semitones, with 69 at 440 Hz.
float NoteHz(int note);

// For loop recipes. Each treats the samples as a ring, so none of them leaves a seam.

void AddLayer(Samples& ring, const Layer& layer, RandomSource& chance);
/// Endless noise of the layer's wave, frequency, sharpness and gain, which flutters by `flutter`, 0 to 1.
void AddSteadyNoise(Samples& ring, const Layer& layer, RandomSource& chance, float flutter = 0.0f);
/// An endless tone whose pitch wanders by the share `waver`. Its harmonics have the given gains.
void AddSteadyTone(Samples& ring, float hz, const std::vector<float>& harmonics, float waver,
                   RandomSource& chance);
/// A smooth random wander in -1..1 with about `hz` turns a second, as long as the ring.
Samples Wander(const Samples& ring, float hz, RandomSource& chance);
void AddEcho(Samples& ring, float delay, float feedback);

}  // namespace driftline::synth

/*
 * Synthesises engine loops and a starter sound from numbers. Engine picks a voice by type and a
 * timbre by rev range, softens the timbre off load, and has Loop fill its samples through
 * RunEngine. RunEngine repeats a single cycle from OneCycle, whose harmonics are weighted by
 * HarmonicGain, then varies its loudness and adds noise in time with the firings. EngineStart is
 * separate and is put together from patches.
 */
#include <fmt/core.h>

#include "content/kit/synthesis.h"
#include "content/sounds/vehicle_sounds.h"

namespace driftline::sounds {
namespace {

using namespace synth;

// A full second holds a whole number of cycles for every voice, so the loop closes without a
// click. Half a second would cut the straight six at 12.5 cycles.
constexpr float loopSeconds = 1.0f;
constexpr float highestHarmonicHz = 4500.0f;

struct EngineVoice {
    const char* name;
    int cyclesPerSecond;  ///< Of the four-stroke cycle at pitch 1: 25 is 3000 rpm. It divides the sample
                          ///< rate.
    int cylinders;
    float burble;     ///< The harmonics between the firing ones, from an uneven exhaust.
    float exhaustHz;  ///< Where the pipe resonates.
    float rasp;       ///< The noise that each firing lets out.
};

// Indexed by the value of EngineType, so the order must follow that enum. A new type needs its
// entry at the matching place.
constexpr EngineVoice voices[] = {
    {.name = "Straight six",
     .cyclesPerSecond = 25,
     .cylinders = 6,
     .burble = 0.2f,
     .exhaustHz = 430,
     .rasp = 0.1f},
    {.name = "Inline four",
     .cyclesPerSecond = 30,
     .cylinders = 4,
     .burble = 0.16f,
     .exhaustHz = 560,
     .rasp = 0.16f},
    {.name = "V8", .cyclesPerSecond = 21, .cylinders = 8, .burble = 0.6f, .exhaustHz = 240, .rasp = 0.12f},
    {.name = "Diesel",
     .cyclesPerSecond = 21,
     .cylinders = 4,
     .burble = 0.25f,
     .exhaustHz = 300,
     .rasp = 0.3f},
    {.name = "Tractor",
     .cyclesPerSecond = 15,
     .cylinders = 3,
     .burble = 0.35f,
     .exhaustHz = 210,
     .rasp = 0.45f},
    {.name = "Motorbike",
     .cyclesPerSecond = 42,
     .cylinders = 2,
     .burble = 0.45f,
     .exhaustHz = 520,
     .rasp = 0.2f},
};

struct Timbre {
    const char* name;
    float brightHz;  ///< Harmonics fall away above this.
    float lope;      ///< How much one firing differs from the next.
    float drive;
};

// Indexed by the value of RevRange, so these must stay in the order of that enum.
constexpr Timbre timbres[] = {
    {.name = "idle", .brightHz = 600, .lope = 0.3f, .drive = 0.8f},
    {.name = "low", .brightHz = 850, .lope = 0.22f, .drive = 1.3f},
    {.name = "medium", .brightHz = 1050, .lope = 0.15f, .drive = 1.7f},
    {.name = "high", .brightHz = 1300, .lope = 0.1f, .drive = 2.1f},
};

// Works on a copy and makes the sound duller, less even and softer. Idle goes from 600 Hz, 0.3 and
// 0.8 to 330 Hz, 0.48 and 0.4.
Timbre Coasting(Timbre timbre) {
    timbre.brightHz *= 0.55f;
    timbre.lope *= 1.6f;
    timbre.drive *= 0.5f;
    return timbre;
}

float HarmonicGain(const EngineVoice& voice, const Timbre& timbre, int harmonic, RandomSource& chance) {
    const auto hz = static_cast<float>(harmonic * voice.cyclesPerSecond);
    // Order 1 is the firing rate itself: 25 cycles of six cylinders make 150 Hz, which is harmonic
    // 6. Harmonics that are not a multiple of the cylinder count get a random share of the burble
    // instead of full strength.
    const float order = static_cast<float>(harmonic) / static_cast<float>(voice.cylinders);
    const float strength = harmonic % voice.cylinders == 0 ? 1.0f : voice.burble * chance.Range(0.3f, 1.0f);
    // Rises in a straight line up to the firing rate and falls slowly above it: order 2 still has
    // about 0.54.
    const float slope = order < 1.0f ? order : std::pow(order, -0.9f);
    // Measured in octaves from the pipe's resonance: 2.2 times at the peak, about 1.44 half an
    // octave away and close to 1 at a full octave.
    const float resonance = 1.0f + 1.2f * std::exp(-Square(2.0f * std::log2(hz / voice.exhaustHz)));
    return strength * slope * resonance / (1.0f + Square(hz / timbre.brightHz));
}

/// The firing harmonics are nearly in phase, which is what makes them heard as separate beats at idle.
Samples OneCycle(const EngineVoice& voice, const Timbre& timbre, RandomSource& chance) {
    Samples cycle(samplesPerSecond / voice.cyclesPerSecond);
    // For a voice at 25 cycles this gives 4500 / 25 = 180 harmonics.
    const int harmonics = static_cast<int>(highestHarmonicHz) / voice.cyclesPerSecond;
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        const float gain = HarmonicGain(voice, timbre, harmonic, chance);
        const float phase = chance.Range(-pi, pi) * (harmonic % voice.cylinders == 0 ? 0.2f : 1.0f);
        const float step = 2.0f * pi / static_cast<float>(cycle.size());
        for (int i = 0; i < Count(cycle); ++i) {
            // A sine repeats after a full cycle, so taking the remainder as an integer changes
            // nothing in the result but keeps the angle small, where a float is still precise.
            cycle[i] += gain * std::sin(step * static_cast<float>(i * harmonic % Count(cycle)) + phase);
        }
    }
    return cycle;
}

void RunEngine(Samples& ring, const EngineVoice& voice, const Timbre& timbre, RandomSource& chance) {
    const Samples cycle = OneCycle(voice, timbre, chance);
    // Wanders at the firing rate, so the loudness differs from one firing to the next and the
    // repeated cycle does not sound mechanical.
    const Samples unevenness =
        Wander(ring, static_cast<float>(voice.cyclesPerSecond * voice.cylinders), chance);
    Samples rasp(ring.size());
    AddSteadyNoise(
        rasp, {.wave = Wave::Noise, .hz = 1.4f * timbre.brightHz, .gain = 2.0f * voice.rasp * timbre.drive},
        chance);
    for (int i = 0; i < Count(ring); ++i) {
        // Runs from 0 to 1 between one firing and the next, as often per cycle as there are
        // cylinders.
        const float sinceFiring =
            static_cast<float>(i * voice.cylinders % Count(cycle)) / static_cast<float>(cycle.size());
        // The fourth power makes a narrow pulse: 1 at the firing, 0.25 a quarter of the way to the
        // next and 0 halfway, so the noise comes in bursts.
        const float puff = Square(Square(std::cos(pi * sinceFiring)));
        ring[i] = cycle[i % Count(cycle)] * (1.0f + timbre.lope * unevenness[i]) + rasp[i] * puff;
    }
}

}  // namespace

AudioClipPtr Engine(EngineType type, RevRange range, EngineLoad load) {
    const EngineVoice& voice = voices[static_cast<int>(type)];
    const bool onLoad = load == EngineLoad::On;
    const Timbre& loaded = timbres[static_cast<int>(range)];
    const Timbre timbre = onLoad ? loaded : Coasting(loaded);
    // The painter captures copies, so it does not depend on the local timbre. Off load the loop
    // also peaks lower, at 0.45 against 0.6.
    return Loop(
        fmt::format("{} {} {}", voice.name, timbre.name, onLoad ? "on" : "off"), loopSeconds,
        [voice, timbre](Samples& ring, RandomSource& chance) { RunEngine(ring, voice, timbre, chance); },
        {.peak = onLoad ? 0.6f : 0.45f, .drive = timbre.drive});
}

AudioClipPtr EngineStart() {
    // A short metallic knock opens the sound. At 0.78 seconds, after the last turn of the starter,
    // a saw rising from 45 to 120 Hz and a rumble stand for the engine catching.
    Patch patch = {
        {.wave = Wave::Metal, .hz = 700, .decay = 0.06f, .gain = 0.4f},
        {.wave = Wave::Saw,
         .hz = 45,
         .endHz = 120,
         .start = 0.78f,
         .attack = 0.1f,
         .decay = 0.6f,
         .cutoff = 600},
        {.wave = Wave::Rumble, .hz = 350, .start = 0.78f, .attack = 0.05f, .decay = 0.5f, .gain = 0.6f},
    };
    // One turn of the starter, timed from zero so that it can be shifted to each moment below.
    const Patch compression = {
        {.wave = Wave::Saw,
         .hz = 190,
         .endHz = 280,
         .attack = 0.04f,
         .hold = 0.04f,
         .decay = 0.1f,
         .gain = 0.25f,
         .cutoff = 1800},
        {.wave = Wave::Rumble, .hz = 160, .attack = 0.01f, .decay = 0.12f, .gain = 0.7f},
    };
    // The gaps shrink from 0.15 to 0.12 seconds, so the starter seems to gather speed before the
    // engine catches.
    for (const float moment : {0.04f, 0.19f, 0.33f, 0.46f, 0.58f, 0.7f}) {
        patch = patch + Delayed(compression, moment);
    }
    return OneShot("Engine start", patch, {.peak = 0.55f, .drive = 1.5f});
}

}  // namespace driftline::sounds

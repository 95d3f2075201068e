/*
 * Renders sounds into sample buffers by summing layers and then finishing the mix. A layer is an
 * oscillator or filtered noise, shaped by an envelope and a gliding frequency. OneShot and Loop
 * wrap their drawing and finishing steps in a recipe, and SharedClip gives it a random source
 * seeded by the clip's name, so a name yields the same draws again. The functions that add to a
 * ring wrap at its end, which lets a loop recipe combine them without a seam. Finishing ends with
 * Normalise, so the levels inside a recipe matter relative to one another.
 */
#include "content/kit/synthesis.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/scene/assets.h"

namespace driftline::synth {
namespace {

constexpr float sampleTime = 1.0f / samplesPerSecond;
constexpr float fullTurn = 2.0f * pi;
// Tune's tangent climbs without bound toward half the sample rate, so frequencies are capped here.
constexpr float highestFilterHz = 16000.0f;
constexpr float decayDepth = 5.0f;  ///< A decay falls by e to this power, and is then pinched to nothing.
// After the layer's whole duration e^-5 of the glide, about 0.7 percent, is still to go.
constexpr float glideDepth = 5.0f;
constexpr float echoTail = 0.7f;

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    // Changes the coefficients and leaves the state alone, so a sound can be retuned midway
    // without a restart. Sharpness divides, so it must not be 0.
    void Tune(float hz, float sharpness) {
        slope = std::tan(pi * std::min(hz, highestFilterHz) * sampleTime);
        damping = 1.0f / sharpness;
    }

    float Pass(float input, Wave band) {
        // Solves the feedback loop for the present sample from the two stored states, so the high
        // output must come first and the states be updated last. The other two outputs follow from
        // it.
        const float high = (input - (damping + slope) * first - second) / (1.0f + slope * (slope + damping));
        const float middle = slope * high + first;
        const float low = slope * middle + second;
        first = slope * high + middle;
        second = slope * middle + low;
        // The middle band peaks at the sharpness; multiplying by the damping brings that peak back
        // to 1.
        return band == Wave::Rumble ? low : band == Wave::Noise ? middle * damping : high;
    }

private:
    float slope = 0.0f;
    float damping = 1.0f;
    float first = 0.0f;
    float second = 0.0f;
};

bool IsNoise(Wave wave) {
    return wave == Wave::Rumble || wave == Wave::Noise || wave == Wave::Hiss;
}

/// Makes up for what the filter takes away, so that noises and tones of one gain are about as loud.
float NoiseMakeUp(const Layer& layer, float hz) {
    // Noise power grows with bandwidth, so amplitude needs the square root. Noise at 800 Hz with
    // sharpness 4 is 200 Hz wide and gets twice the gain it would have at sharpness 1.
    const float bandwidth = layer.wave == Wave::Noise ? hz / layer.sharpness : hz;
    return layer.wave == Wave::Hiss ? 0.7f : 0.6f * std::sqrt(0.5f * samplesPerSecond / (1.6f * bandwidth));
}

float SineAt(double cycles) {
    // Whole cycles are dropped while the count is still a double; a float would lose phase
    // accuracy as the count grows.
    return std::sin(fullTurn * static_cast<float>(cycles - std::floor(cycles)));
}

/// The jump is rounded over one step to each side, which keeps high notes from aliasing.
float SawAt(double cycles, float step) {
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    const float ramp = 2.0f * phase - 1.0f;
    // At phase 0 the ramp's -1 is raised to 0, and just before 1 its +1 is lowered to 0, so both
    // ends meet. A step of 0 enters neither branch and never divides.
    if (phase < step) {
        return ramp + Square(1.0f - phase / step);
    }
    return phase > 1.0f - step ? ramp - Square(1.0f - (1.0f - phase) / step) : ramp;
}

float ToneAt(Wave wave, double cycles, float step) {
    switch (wave) {
        // A triangle has no jump to round, hence the step of 0. The quarter cycle makes it start
        // at zero.
        case Wave::Triangle: return 2.0f * std::abs(SawAt(cycles + 0.25, 0.0f)) - 1.0f;
        case Wave::Saw: return SawAt(cycles, step);
        // Two saws half a cycle apart differ by a constant -1 or +1, which gives a square wave of
        // height 0.7.
        case Wave::Pulse: return 0.7f * (SawAt(cycles, step) - SawAt(cycles + 0.5, step));
        case Wave::Metal:
            // The upper partials are not whole multiples of the first, so they clash instead of
            // fusing into one note.
            return 0.4f * SineAt(cycles) + 0.3f * SineAt(cycles * 1.59) + 0.25f * SineAt(cycles * 2.31) +
                   0.15f * SineAt(cycles * 3.73);
        default: return SineAt(cycles);
    }
}

float EnvelopeAt(const Layer& layer, float time) {
    // An attack of 0 skips this branch, and with it the division.
    if (time < layer.attack) {
        return time / layer.attack;
    }
    // Stays at 0 through the hold, which keeps the level at 1. Halfway through the decay the level
    // is e^-2.5 times 0.94, about 0.08; at its end the second factor reaches exactly 0.
    const float fallen = Clamp01((time - layer.attack - layer.hold) / layer.decay);
    return std::exp(-decayDepth * fallen) * (1.0f - Square(Square(fallen)));
}

float FrequencyAt(const Layer& layer, float time) {
    if (layer.endHz <= 0.0f) {
        return layer.hz;
    }
    // A glide from 200 to 100 Hz has reached about 108 Hz at half the duration.
    return layer.endHz + (layer.hz - layer.endHz) * std::exp(-glideDepth * time / layer.Duration());
}

RandomSource ChanceFor(std::string_view name) {
    const auto mix = [](std::uint64_t seed, char letter) {
        // Unsigned arithmetic may wrap without harm, and the cast gives the same seed whether or
        // not char is signed.
        return seed * 131 + static_cast<unsigned char>(letter);
    };
    return RandomSource(std::accumulate(name.begin(), name.end(), std::uint64_t{7}, mix));
}

void Normalise(Samples& samples, float peak) {
    float highest = 0.0f;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    for (float& sample : samples) {
        // Silence stays silence instead of dividing by zero.
        sample *= highest > 0.0f ? peak / highest : 0.0f;
    }
}

void Overdrive(Samples& samples, float drive) {
    if (drive <= 0.0f) {
        return;
    }
    // Scaling the peak to the drive first makes the distortion independent of how loud the layers
    // were mixed. A peak of 1 comes out at 0.76, one of 4 at 0.999.
    Normalise(samples, drive);
    for (float& sample : samples) {
        sample = std::tanh(sample);
    }
}

/// Dull reflections from a few walls. Unlike AddEcho it does not wrap round.
void AddReflections(Samples& samples, float amount) {
    // Each wall is fed from this copy, so the walls do not echo one another.
    const Samples dry = samples;
    for (const float delay : {0.037f, 0.053f, 0.079f, 0.113f}) {
        Samples line(SampleCount(delay));
        float dulled = 0.0f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The slot holds what was written one delay ago, so it must be read before it is
            // overwritten. The feedback of 0.55 is below 1, so the reflections die away.
            float& held = line[i % line.size()];
            dulled += 0.25f * (held - dulled);
            samples[i] += 0.35f * amount * dulled;
            held = dry[i] + 0.55f * dulled;
        }
    }
}

void FadeOutEnd(Samples& samples) {
    const int length = std::min(SampleCount(0.01f), Count(samples) / 4);
    for (int i = 0; i < length; ++i) {
        // Counts back from the end: the last sample is multiplied by 0, so the clip stops without
        // a click.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

void RemoveOffset(Samples& samples) {
    const float mean =
        std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
    for (float& sample : samples) {
        sample -= mean;
    }
}

AudioClipPtr SharedClip(std::string_view name, float seconds, LoopRecipe recipe) {
    const auto seeded = [seed = ChanceFor(name), recipe = std::move(recipe)](Samples& samples) {
        // A fresh copy for each rendering, so that a repeat makes the same draws.
        RandomSource chance = seed;
        recipe(samples, chance);
    };
    return Assets::Shared<AudioClip>(
        name, [=, name = std::string(name)] { return AudioClip(name, seconds, seeded); });
}

Layer Transposed(Layer layer, float factor) {
    // An endHz of 0 stays 0, so a steady note remains steady.
    layer.hz *= factor;
    layer.endHz *= factor;
    return layer;
}

}  // namespace

AudioClipPtr OneShot(std::string_view name, Patch layers, Finish finish) {
    float end = 0.0f;
    for (const Layer& layer : layers) {
        end = std::max(end, layer.start + layer.Duration());
    }
    const float seconds = end + echoTail * finish.echo;
    return SharedClip(name, seconds,
                      [layers = std::move(layers), finish](Samples& samples, RandomSource& chance) {
                          for (const Layer& layer : layers) {
                              AddLayer(samples, layer, chance);
                          }
                          // Overdrive comes before the reflections so that they are not distorted,
                          // and Normalise last because the other steps change the peak.
                          Overdrive(samples, finish.drive);
                          if (finish.echo > 0.0f) {
                              AddReflections(samples, finish.echo);
                          }
                          FadeOutEnd(samples);
                          Normalise(samples, finish.peak);
                      });
}

AudioClipPtr Loop(std::string_view name, float seconds, LoopRecipe recipe, Finish finish) {
    return SharedClip(name, seconds,
                      [recipe = std::move(recipe), finish](Samples& ring, RandomSource& chance) {
                          recipe(ring, chance);
                          Overdrive(ring, finish.drive);
                          // Shifting the samples moves their peak, so this must precede Normalise.
                          // There is no fade here, since it would leave a dip at the seam.
                          RemoveOffset(ring);
                          Normalise(ring, finish.peak);
                      });
}

std::vector<AudioClipPtr> Takes(std::string_view name, int count, const Patch& layers, Finish finish) {
    std::vector<AudioClipPtr> takes;
    for (int i = 0; i < count; ++i) {
        // Spreads the takes evenly about the original pitch: three get the factors 0.917, 1 and
        // 1.09. Their differing names also give them different noise.
        const float factor = std::pow(1.09f, static_cast<float>(2 * i + 1 - count) / 2.0f);
        Patch take = layers;
        std::ranges::transform(take, take.begin(),
                               [=](const Layer& layer) { return Transposed(layer, factor); });
        takes.push_back(OneShot(fmt::format("{} {}", name, i + 1), std::move(take), finish));
    }
    return takes;
}

Patch Scatter(const Layer& grain, int count, float seconds) {
    // Seeded from the grain and the count, so the same call scatters alike each time.
    RandomSource chance(static_cast<std::uint64_t>(grain.hz) + count);
    Patch grains;
    for (int i = 0; i < count; ++i) {
        // The power crowds grains toward the beginning: a draw of 0.25 becomes 0.125.
        const float lateness = std::pow(chance.Value(), 1.5f);
        Layer& copy = grains.emplace_back(Transposed(grain, chance.Range(0.6f, 1.5f)));
        copy.start += lateness * seconds;
        copy.gain *= (1.0f - 0.8f * lateness) * chance.Range(0.5f, 1.0f);
    }
    return grains;
}

Patch Delayed(Patch layers, float seconds) {
    for (Layer& layer : layers) {
        layer.start += seconds;
    }
    return layers;
}

Patch operator+(Patch first, const Patch& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

float NoteHz(int note) {
    // Twelve semitones double the frequency, so note 81 is 880 Hz and note 57 is 220.
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

void AddLayer(Samples& ring, const Layer& layer, RandomSource& chance) {
    constexpr int samplesPerRetune = 16;
    const int first = SampleCount(layer.start);
    const int count = SampleCount(layer.Duration());
    const bool noisy = IsNoise(layer.wave);
    Filter filter;
    // Serves a tone with a cutoff; noise retunes the filter at its first sample.
    filter.Tune(layer.cutoff, 0.8f);
    double cycles = 0.0;
    float hz = layer.hz;
    float makeUp = 1.0f;
    for (int i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * sampleTime;
        // The glide and the filter's tangent are worked out once per 16 samples to save time.
        if (i % samplesPerRetune == 0) {
            hz = FrequencyAt(layer, time);
            if (noisy) {
                filter.Tune(hz, layer.sharpness);
                makeUp = NoiseMakeUp(layer, hz);
            }
        }
        float sample = noisy ? chance.Range(-makeUp, makeUp) : ToneAt(layer.wave, cycles, hz * sampleTime);
        if (noisy || layer.cutoff > 0.0f) {
            sample = filter.Pass(sample, noisy ? layer.wave : Wave::Rumble);
        }
        ring[(first + i) % Count(ring)] += sample * layer.gain * EnvelopeAt(layer, time);
        // Summing the steps keeps the phase continuous while the pitch glides.
        cycles += hz * sampleTime;
    }
}

void AddSteadyNoise(Samples& ring, const Layer& layer, RandomSource& chance, float flutter) {
    constexpr float flutterHz = 14.0f;
    const Samples swell = Wander(ring, flutterHz, chance);
    const float level = layer.gain * NoiseMakeUp(layer, layer.hz);
    // The noise is stored because both laps must hear the same samples. Level already includes the
    // gain, and the layer's envelope and glide play no part.
    Samples white(ring.size());
    std::ranges::generate(white, [&] { return chance.Range(-level, level); });

    Filter filter;
    filter.Tune(layer.hz, layer.sharpness);
    // A silent first lap leaves the filter in the state in which the second will end.
    for (const float sample : white) {
        filter.Pass(sample, layer.wave);
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] += filter.Pass(white[i], layer.wave) * (1.0f + flutter * swell[i]);
    }
}

void AddSteadyTone(Samples& ring, float hz, const std::vector<float>& harmonics, float waver,
                   RandomSource& chance) {
    constexpr float waverHz = 30.0f;
    const Samples wander = Wander(ring, waverHz, chance);
    std::vector<double> cycles(ring.size() + 1);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        cycles[i + 1] = cycles[i] + hz * sampleTime * (1.0f + waver * wander[i]);
    }
    // Stretches the total to a whole number of cycles so that the end meets the start: 100.3
    // becomes 101, raising the pitch by 0.7 percent. The multiples used for harmonics then close
    // as well. It needs a positive hz.
    const double toWholeCycles = std::ceil(cycles.back()) / cycles.back();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        for (int k = 0; k < Count(harmonics); ++k) {
            ring[i] += harmonics[k] * SineAt(cycles[i] * toWholeCycles * (k + 1));
        }
    }
}

Samples Wander(const Samples& ring, float hz, RandomSource& chance) {
    Samples turns(std::max(2, RoundToInt(hz * static_cast<float>(ring.size()) * sampleTime)));
    std::ranges::generate(turns, [&] { return chance.Range(-1.0f, 1.0f); });
    Samples wander(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Whole-number arithmetic keeps the index in range. With 4 turns over 1000 samples, sample
        // 875 lies halfway between turn 3 and turn 0, which closes the ring.
        const std::size_t turn = i * turns.size() / ring.size();
        const float way =
            static_cast<float>(i * turns.size() % ring.size()) / static_cast<float>(ring.size());
        wander[i] = SmoothStep(turns[turn], turns[(turn + 1) % turns.size()], way);
    }
    return wander;
}

void AddEcho(Samples& ring, float delay, float feedback) {
    constexpr int repeats = 4;
    // Repeats are taken from this copy, so they are not echoed again. A feedback of 0.5 gives
    // gains of 0.5, 0.25, 0.125 and 0.0625.
    const Samples dry = ring;
    float gain = 1.0f;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        gain *= feedback;
        const int offset = repeat * SampleCount(delay);
        for (int i = 0; i < Count(ring); ++i) {
            ring[(i + offset) % Count(ring)] += gain * dry[i];
        }
    }
}

}  // namespace driftline::synth

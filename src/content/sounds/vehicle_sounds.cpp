/*
 * Synthesises a vehicle's sounds in two ways. Events such as shifts and crashes are patches of
 * fading layers given to OneShot, or to Takes for several versions. Lasting sounds are loops: a
 * recipe writes steady tones and noise into a ring of samples whose length is passed to Loop.
 * NoiseLoop supplies that recipe where noise bands are enough, and the other loops write their
 * own. Where a recipe also places single hits, their times have to agree with the loop's length.
 */
#include "content/sounds/vehicle_sounds.h"

#include "content/kit/synthesis.h"

namespace driftline::sounds {

using namespace synth;
using enum Wave;

namespace {

AudioClipPtr NoiseLoop(std::string_view name, Patch bands, float flutter, float peak) {
    // The bands are moved into the recipe, which then owns them and does not depend on the
    // argument once this function has returned. It leaves them unchanged, so running it again
    // would start from the same bands.
    const auto recipe = [bands = std::move(bands), flutter](Samples& ring, RandomSource& chance) {
        for (const Layer& band : bands) {
            AddSteadyNoise(ring, band, chance, flutter);
        }
    };
    // Two seconds for every loop made this way; the peak applies to the sum of the bands, so their
    // gains matter only relative to each other.
    return Loop(name, 2.0f, recipe, {.peak = peak});
}

}  // namespace

std::vector<AudioClipPtr> GearShifts() {
    // A light click first, then at 0.06 s a low knock and a metallic ring together, which makes
    // the shift a movement with two ends.
    return Takes("Gear shift", 3,
                 {{.wave = Noise, .hz = 1500, .decay = 0.03f, .gain = 0.4f, .sharpness = 2},
                  {.wave = Sine, .hz = 170, .endHz = 80, .start = 0.06f, .decay = 0.12f},
                  {.wave = Metal, .hz = 620, .start = 0.06f, .decay = 0.07f, .gain = 0.45f}});
}

std::vector<AudioClipPtr> BlowOffs() {
    const Patch sigh = {
        {.wave = Noise, .hz = 5200, .endHz = 2600, .attack = 0.015f, .decay = 0.55f, .sharpness = 2}};
    const Patch chirp = {{.wave = Noise,
                          .hz = 2600,
                          .endHz = 1700,
                          .attack = 0.008f,
                          .decay = 0.07f,
                          .gain = 0.5f,
                          .sharpness = 9}};
    // The chirps start at 0.05, 0.12 and 0.2 s, and the stages of each add up to 0.078 s, so they
    // follow almost without a gap while the longer sigh runs on beneath them.
    return Takes("Blow-off", 3, sigh + Delayed(chirp, 0.05f) + Delayed(chirp, 0.12f) + Delayed(chirp, 0.2f));
}

std::vector<AudioClipPtr> Backfires() {
    const Patch bang = {{.wave = Sine, .hz = 160, .endHz = 55, .decay = 0.14f}};
    // One deep bang at the start, with five short rumbles scattered after it as the crackle.
    return Takes("Backfire", 3, bang + Scatter({.wave = Rumble, .hz = 1100, .decay = 0.07f}, 5, 0.25f),
                 {.drive = 3});
}

std::vector<AudioClipPtr> Crashes() {
    const Patch thud = {{.wave = Sine, .hz = 120, .endHz = 42, .decay = 0.4f},
                        {.wave = Rumble, .hz = 2200, .endHz = 300, .decay = 0.6f, .gain = 1.2f}};
    // Panels, crumple and glass each scatter one kind of fragment, with more and quieter pieces
    // for the glass. Its layer also has a start of 0.05 s, so that the impact is heard first.
    const Patch panels = Scatter({.wave = Metal, .hz = 330, .decay = 0.25f, .gain = 0.45f}, 7, 0.22f);
    const Patch crumple = Scatter({.wave = Noise, .hz = 1500, .decay = 0.05f, .gain = 0.7f}, 14, 0.3f);
    const Patch glass =
        Scatter({.wave = Metal, .hz = 3400, .start = 0.05f, .decay = 0.12f, .gain = 0.12f}, 16, 0.7f);
    return Takes("Crash", 4, thud + panels + crumple + glass, {.peak = 0.95f, .drive = 2.5f, .echo = 0.3f});
}

AudioClipPtr Bump() {
    return OneShot("Bump", {{.wave = Sine, .hz = 110, .endHz = 48, .decay = 0.2f},
                            {.wave = Rumble, .hz = 420, .decay = 0.12f, .gain = 0.6f}});
}

AudioClipPtr Indicator() {
    return OneShot("Indicator",
                   {{.wave = Noise, .hz = 2100, .decay = 0.025f, .sharpness = 5},
                    {.wave = Sine, .hz = 850, .decay = 0.03f, .gain = 0.4f}},
                   {.peak = 0.4f});
}

AudioClipPtr TyreDeflate() {
    // The burst is over after 0.14 s, while the hiss has stages of 0.02 + 0.2 + 1.2 = 1.42 s and
    // makes up nearly the whole sound.
    return OneShot("Tyre deflate",
                   {{.wave = Rumble, .hz = 1400, .endHz = 200, .decay = 0.14f, .gain = 2},
                    {.wave = Noise,
                     .hz = 5000,
                     .endHz = 2200,
                     .attack = 0.02f,
                     .hold = 0.2f,
                     .decay = 1.2f,
                     .gain = 0.4f}},
                   {.drive = 2});
}

AudioClipPtr TyreInflate() {
    // The swell and hold take 0.08 + 0.4 = 0.48 s, and the metallic click at 0.52 s marks the end
    // of filling. If the hold is changed, the click's start has to move with it.
    return OneShot("Tyre inflate",
                   {{.wave = Noise, .hz = 1400, .endHz = 4200, .attack = 0.08f, .hold = 0.4f, .sharpness = 3},
                    {.wave = Metal, .hz = 1100, .start = 0.52f, .decay = 0.12f, .gain = 0.6f}},
                   {.peak = 0.45f});
}

AudioClipPtr ReverseWhine() {
    const auto recipe = [](Samples& ring, RandomSource& chance) {
        // The second tone lies at about a third of the first one's frequency, which gives the
        // whine a quieter lower voice.
        AddSteadyTone(ring, 640, {1.0f, 0.45f, 0.25f, 0.1f}, 0.006f, chance);
        AddSteadyTone(ring, 215, {0.3f, 0.15f}, 0.01f, chance);
    };
    return Loop("Reverse whine", 1.0f, recipe, {.peak = 0.18f});
}

AudioClipPtr Turbo() {
    const auto recipe = [](Samples& ring, RandomSource& chance) {
        AddSteadyTone(ring, 3100, {0.5f, 0.08f}, 0.004f, chance);
        AddSteadyNoise(ring, {.wave = Noise, .hz = 3600, .sharpness = 2}, chance);
    };
    return Loop("Turbo", 1.0f, recipe, {.peak = 0.1f});
}

AudioClipPtr Nitrous() {
    // The two numbers after the bands are the flutter and then the peak, here and in the other
    // calls of NoiseLoop.
    return NoiseLoop("Nitrous", {{.wave = Noise, .hz = 4200, .gain = 0.7f}, {.wave = Rumble, .hz = 260}},
                     0.2f, 0.6f);
}

AudioClipPtr Wind() {
    return NoiseLoop("Wind", {{.wave = Rumble, .hz = 300}, {.wave = Noise, .hz = 900, .gain = 0.5f}}, 0.2f,
                     0.9f);
}

AudioClipPtr BrakeSqueal() {
    const auto recipe = [](Samples& ring, RandomSource& chance) {
        AddSteadyTone(ring, 2650, {0.35f, 0.08f}, 0.005f, chance);
        AddSteadyNoise(ring, {.wave = Noise, .hz = 1700}, chance, 0.3f);
    };
    return Loop("Brake squeal", 1.0f, recipe, {.peak = 0.6f});
}

AudioClipPtr FlatTyre() {
    const auto recipe = [](Samples& ring, RandomSource& chance) {
        // This count fits a loop of exactly one second. The flaps start at 0, 0.111 and so on to
        // 0.889 s, so the step from the last one to the next round's first is as long as the
        // others. Another loop length would make the rhythm limp at the seam.
        constexpr int flapsPerSecond = 9;
        for (int flap = 0; flap < flapsPerSecond; ++flap) {
            // The cast comes before the division; between two integers it would give 0 for every
            // flap.
            const float start = static_cast<float>(flap) / flapsPerSecond;
            AddLayer(ring, {.wave = Rumble, .hz = 420, .start = start, .attack = 0.006f, .decay = 0.13f},
                     chance);
        }
        // A quiet noise bed between the flaps, so the gaps are not silent.
        AddSteadyNoise(ring, {.wave = Noise, .hz = 1300, .gain = 0.12f}, chance, 0.6f);
    };
    return Loop("Flat tyre", 1.0f, recipe, {.peak = 0.9f, .drive = 1.5f});
}

AudioClipPtr SkidOnAsphalt() {
    const auto recipe = [](Samples& ring, RandomSource& chance) {
        // Two tones 240 Hz apart, with noise between and below them, make a rough howl and not a
        // clear note.
        AddSteadyTone(ring, 930, {0.5f, 0.22f, 0.08f}, 0.045f, chance);
        AddSteadyTone(ring, 1170, {0.25f, 0.08f}, 0.06f, chance);
        AddSteadyNoise(ring, {.wave = Noise, .hz = 1000, .gain = 0.8f, .sharpness = 9}, chance, 0.5f);
        AddSteadyNoise(ring, {.wave = Rumble, .hz = 600, .gain = 0.4f}, chance, 0.3f);
    };
    return Loop("Skid on asphalt", 2.0f, recipe, {.peak = 0.5f, .drive = 1.2f});
}

AudioClipPtr SkidOnGrass() {
    return NoiseLoop("Skid on grass",
                     {{.wave = Rumble, .hz = 240}, {.wave = Noise, .hz = 2400, .gain = 0.35f}}, 0.6f, 0.6f);
}

AudioClipPtr SkidOnSand() {
    const auto recipe = [](Samples& ring, RandomSource& chance) {
        // Spread over the two seconds of the loop, this averages 150 grains a second, dense enough
        // to merge into a crunch.
        constexpr int stones = 300;
        AddSteadyNoise(ring, {.wave = Rumble, .hz = 500, .gain = 0.6f}, chance, 0.4f);
        for (int stone = 0; stone < stones; ++stone) {
            // Pitch and start are drawn anew for each stone, so no rhythm forms. The upper limit
            // of the start below is the length passed to Loop, and the two must be changed
            // together, or part of the loop would have no stones.
            const float hz = chance.Range(1200.0f, 4500.0f);
            AddLayer(
                ring,
                {.wave = Noise, .hz = hz, .start = chance.Range(0.0f, 2.0f), .decay = 0.02f, .gain = 0.6f},
                chance);
        }
    };
    return Loop("Skid on sand", 2.0f, recipe, {.peak = 0.6f});
}

AudioClipPtr TyreRoll() {
    // Quieter and with less flutter than the skids on grass: 0.15 against 0.6, for an even roll.
    return NoiseLoop("Tyre roll", {{.wave = Rumble, .hz = 170}, {.wave = Noise, .hz = 750, .gain = 0.3f}},
                     0.15f, 0.4f);
}

}  // namespace driftline::sounds

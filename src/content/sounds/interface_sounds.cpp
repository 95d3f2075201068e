/*
 * Describes short one-shot sounds as patches of synthesiser layers and hands each patch to OneShot
 * with a peak of its own. Chime and Scatter make patches too, so their results can be joined with
 * + like hand-written ones. No state is kept here between calls.
 */
#include "content/sounds/interface_sounds.h"

#include "content/kit/synthesis.h"
#include "content/sounds/chime.h"

namespace driftline::sounds {

using namespace synth;
using enum Wave;

AudioClipPtr Click() {
    return OneShot("Click",
                   {{.wave = Sine, .hz = 1250, .endHz = 760, .decay = 0.07f},
                    {.wave = Noise, .hz = 3600, .decay = 0.012f, .gain = 0.4f}},
                   {.peak = 0.4f});
}

AudioClipPtr Hover() {
    return OneShot("Hover", {{.wave = Sine, .hz = 1500, .attack = 0.004f, .decay = 0.04f}}, {.peak = 0.12f});
}

AudioClipPtr Refusal() {
    const Patch buzz = {
        {.wave = Pulse, .hz = 165, .attack = 0.005f, .hold = 0.06f, .decay = 0.06f, .cutoff = 1100}};
    // Attack, hold and decay of one buzz add up to 0.005 + 0.06 + 0.06 = 0.125 s. The copy starts
    // at 0.14 s, just after that, so the two are heard apart and not as one long buzz.
    return OneShot("Refusal", buzz + Delayed(buzz, 0.14f), {.peak = 0.35f});
}

AudioClipPtr LabelSlide() {
    return OneShot(
        "Label slide",
        {{.wave = Noise, .hz = 400, .endHz = 2400, .attack = 0.14f, .decay = 0.25f, .sharpness = 2}},
        {.peak = 0.35f});
}

AudioClipPtr CountingPoints() {
    return OneShot("Counting points", Chime({88, 88, 88, 88, 88, 88}, 0.05f, 0.04f), {.peak = 0.25f});
}

AudioClipPtr Coin() {
    return OneShot("Coin", Chime({88, 95}, 0.06f, 0.4f), {.peak = 0.45f});
}

AudioClipPtr Purchase() {
    const Patch change = Scatter({.wave = Metal, .hz = 3300, .decay = 0.1f, .gain = 0.35f}, 8, 0.25f);
    return OneShot("Purchase", change + Chime({79, 84, 88, 91}, 0.07f, 0.55f), {.peak = 0.55f, .echo = 0.3f});
}

AudioClipPtr ComboLost() {
    return OneShot("Combo lost",
                   {{.wave = Saw, .hz = 330, .endHz = 90, .hold = 0.15f, .decay = 0.45f, .cutoff = 1200},
                    {.wave = Rumble, .hz = 900, .endHz = 150, .decay = 0.25f}},
                   {.peak = 0.55f});
}

}  // namespace driftline::sounds

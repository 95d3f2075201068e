/*
 * Eases the siren's lights on each frame towards a target that the clock and the mode give.
 */
#include "career/upgrades/police_siren.h"

#include "engine/render/light.h"

namespace driftline {
namespace {

constexpr float ticksPerSecond = 20.0f;
constexpr int ticksPerPulse = 3;
constexpr float flashRate = 50.0f;  // Per second, as is the next.
constexpr float afterglowRate = 10.0f;

void Ease(const std::vector<Ref<Light>>& lights, float intensity, float rate) {
    for (Light* light : lights) {
        // Covers a share of the remaining way: at 0.01 s a frame, a rate of 50 goes half of it.
        light->intensity = Lerp(light->intensity, intensity, Time::Delta() * rate);
    }
}

}  // namespace

void ZK_PoliceSiren::OnFrame() {
    if (sirenMode == SirenMode::Off) {
        Ease(redLights, 0.0f, flashRate);
        Ease(blueLights, 0.0f, flashRate);
        return;
    }
    // True for one tick in three, so 0.05 s of every 0.15 s.
    const bool pulse = FloorToInt(Time::Now() * ticksPerSecond) % ticksPerPulse == 0;
    const bool redsTurn = FloorToInt(Time::Now()) % 2 == 0;
    if (pulse && redsTurn) {
        Ease(redLights, 1.0f, flashRate);
        return;
    }
    Ease(redLights, 0.0f, afterglowRate);
    // A pulse that gets this far belongs to the blues, as the reds' pulse has returned above.
    Ease(blueLights, pulse ? 1.0f : 0.0f, pulse ? flashRate : afterglowRate);
}

}  // namespace driftline

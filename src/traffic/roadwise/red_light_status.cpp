/*
 * Compares its group with the intersection's currentRedLightsGroup each frame: a match shows red
 * and anything else green, so the orange interval has no colour of its own here.
 */
#include "traffic/roadwise/red_light_status.h"

#include "traffic/roadwise/intersection.h"

namespace driftline::Roadwise {

void RedLightStatus::OnFirstFrame() {
    pointLight = Ref(Object().Child(0))->Get<Light>();
    OnFrame();
}

void RedLightStatus::OnFrame() {
    const bool isRed = lightGroupId == intersection->currentRedLightsGroup;
    pointLight->color = isRed ? Color::red : Color::green;
    if (redLens && greenLens) {
        redLens->SetActive(isRed);
        greenLens->SetActive(!isRed);
    }
}

}  // namespace driftline::Roadwise

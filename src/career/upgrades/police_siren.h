#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Light;

/// Flashes red in even seconds and blue in odd ones. The lights' intensities run from 0 to 1.
class ZK_PoliceSiren : public Component {
public:
    enum class SirenMode { Off = 0, On = 1 };

    SirenMode sirenMode = SirenMode::Off;
    std::vector<Ref<Light>> redLights;
    std::vector<Ref<Light>> blueLights;

    void SetSiren(bool state) { sirenMode = state ? SirenMode::On : SirenMode::Off; }

private:
    void OnFrame() override;
};

}  // namespace driftline

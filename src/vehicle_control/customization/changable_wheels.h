#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/template.h"

namespace driftline {

/// The wheel models that the customizer offers.
struct VKTA_ChangableWheels {
    struct ChangableWheels {
        Template wheel;
    };

    static constexpr std::string_view assetName = "VKTA_ChangableWheels";
    static VKTA_ChangableWheels& Instance() { return Assets::Require<VKTA_ChangableWheels>(assetName); }

    std::vector<ChangableWheels> wheels;
};

}  // namespace driftline

#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/template.h"

namespace driftline {

/// The cars that the sample scenes offer.
struct VKTA_DemoVehicles {
    static constexpr std::string_view assetName = "VKTA_DemoVehicles";

    std::vector<Template> vehicles;

    static VKTA_DemoVehicles& Instance() { return Assets::Require<VKTA_DemoVehicles>(assetName); }
};

}  // namespace driftline

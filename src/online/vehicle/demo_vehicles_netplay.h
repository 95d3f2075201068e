#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/template.h"

namespace driftline {

/// The cars of the networked samples. Each is registered under its own name, and under `folder` plus that.
struct VKTA_DemoVehicles_Netplay {
    static constexpr std::string_view assetName = "VKTA_DemoVehicles_Netplay";
    static constexpr const char* folder = "Netplay Vehicles/";

    std::vector<Template> vehicles;

    static VKTA_DemoVehicles_Netplay& Instance() {
        return Assets::Require<VKTA_DemoVehicles_Netplay>(assetName);
    }
};

}  // namespace driftline

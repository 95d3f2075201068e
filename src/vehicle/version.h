#pragma once

#include <string_view>

namespace driftline {

struct VKTA_Version {
    static constexpr std::string_view version = "V1.2";
};

/// Where someone who authors a car finds things, from the project's root.
struct VKTA_AssetPaths {
    static constexpr std::string_view cars = "assets/cars";
    static constexpr std::string_view tuning = "assets/vehicle";
    static constexpr std::string_view documentation = "docs/vehicles.md";
};

}  // namespace driftline

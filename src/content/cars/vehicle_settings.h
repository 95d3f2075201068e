#pragma once

#include "vehicle/settings.h"

namespace driftline {

/// The asset "VKTA_Settings" with the presets of assets/vehicle/presets.json, and the named input axes.
void RegisterVehicleSettings();

}  // namespace driftline

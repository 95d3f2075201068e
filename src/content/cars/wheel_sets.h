#pragma once

#include "content/cars/models/wheel_model.h"
#include "engine/scene/template.h"

namespace driftline {

struct WheelSet {
    std::string_view name;
    WheelStyle style;
};

/// The wheels that a car can be given. Saved games hold indices into this list.
inline constexpr WheelSet wheelSets[] = {
    {"Steel", WheelStyle::Steel},   {"Five", WheelStyle::FiveSpoke}, {"Twin", WheelStyle::TwinSpoke},
    {"Rally", WheelStyle::Rally},   {"Mesh", WheelStyle::Mesh},      {"Turbine", WheelStyle::Turbine},
    {"Dish", WheelStyle::DeepDish}, {"Gold", WheelStyle::Gold},
};

Template WheelTemplate(const WheelSet& set);
/// The asset "VKTA_ChangableWheels".
void RegisterChangableWheels();

}  // namespace driftline

#pragma once

#include "content/cars/car_design.h"
#include "engine/scene/template.h"

namespace driftline {

class VKTA_Camera;
class VKTA_SceneManager;

/// The indices of the shipped presets in VKTA_Settings::behaviorTypes.
namespace presets {
inline constexpr int stable = 0;
inline constexpr int drift = 1;
inline constexpr int racing = 2;
}  // namespace presets

/// The vehicles, the settings, the ground table and the named input axes. It reads their files at once, so a
/// broken one stops the start.
void RegisterVehicleContent();

/// In the order of the showroom.
const std::vector<CarDesign>& CarDesigns();
/// By its template's name, such as "Target". Throws DataError for a name that is not among them.
const CarDesign& CarDesignNamed(std::string_view name);
/// The complete vehicle, with nothing of the career or the network on it.
Template CarTemplate(std::string_view name);

struct DrivingSystems {
    VKTA_SceneManager& scene;
    VKTA_Camera& camera;
    SceneObject& cinematicCamera;
};

/// For a scene builder, before its cars: the scene manager, the input manager and the player camera. It
/// selects the preset too, because the choice of the last scene would otherwise stay.
DrivingSystems AddDrivingSystems(int preset);

}  // namespace driftline

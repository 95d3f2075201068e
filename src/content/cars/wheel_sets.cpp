/*
 * Turns the wheelSets table into templates and registers them as one asset, in the table's order,
 * so that a saved index finds the same wheel.
 */
#include "content/cars/wheel_sets.h"

#include "content/kit/materials.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle_control/customization/changable_wheels.h"

namespace driftline {

// Captures just the style by value, so the template does not depend on the set's lifetime.
Template WheelTemplate(const WheelSet& set) {
    return {"Wheel_" + std::string(set.name),
            [style = set.style](SceneObject& root) { AddMesh(root, WheelMesh(style), SatinMaterial()); }};
}

void RegisterChangableWheels() {
    Assets::Register<VKTA_ChangableWheels>(VKTA_ChangableWheels::assetName, [] {
        VKTA_ChangableWheels list;
        for (const WheelSet& set : wheelSets) {
            list.wheels.push_back({WheelTemplate(set)});
        }
        return list;
    });
}

}  // namespace driftline

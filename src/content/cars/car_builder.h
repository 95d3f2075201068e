#pragma once

#include "content/cars/car_design.h"
#include "engine/scene/component.h"

namespace driftline {

class MeshRenderer;
class VKTA_CarController;

/// A car on the assembly line: what the steps so far have made, for the next ones to build on.
struct CarAssembly {
    const CarDesign& design;
    const CarModel& model;
    /// At the middle of the body's height, so that a line from it to a camera clears the road.
    SceneObject& root;
    VKTA_CarController& car;
    /// The model's frame. Whatever has a position in `model` goes below it, at that position.
    SceneObject& body;
    /// Carries the add-on holder, and is in the model's frame too. Add-ons go on its children.
    SceneObject& addons;

    /// One for each of the model's panels and lamps, in their order. A panel's meshes are its children.
    std::vector<SceneObject*> panels{};
    std::vector<MeshRenderer*> lenses{};
    std::vector<MeshRenderer*> paintwork{};
    SceneObject* steeringWheel = nullptr;
    SceneObject* rpmNeedle = nullptr;
    SceneObject* speedNeedle = nullptr;

    /// A new child of the root, named after the stage that it carries.
    template <class Stage>
    Stage& AddStage(std::string_view name) {
        return root.AddChild(name).Add<Stage>();
    }
};

/// Makes a template's root a complete, drivable vehicle. The result lets a caller fit more.
CarAssembly BuildCar(SceneObject& root, const CarDesign& design);
/// The same with only what it takes to drive: no sound, lamps, damage or other equipment.
CarAssembly BuildRollingChassis(SceneObject& root, const CarDesign& design);

/// How far above the road the root stands while the suspension is at rest.
float RideHeight(const CarDesign& design);

}  // namespace driftline

/*
 * Assembles a vehicle below a template's root by passing one CarAssembly through a fixed chain of
 * fitting steps. StartAssembly makes the controller and the two frames, BuildRollingChassis adds
 * what driving needs, and BuildCar adds the equipment on top. Later steps use what earlier ones
 * stored in the assembly, so the order matters.
 */
#include "content/cars/car_builder.h"

#include "content/cars/fittings.h"
#include "vehicle/car_controller.h"
#include "vehicle/other_addons.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

CarAssembly StartAssembly(SceneObject& root, const CarDesign& design) {
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    if (settings.setLayers) {
        root.SetLayer(Layers::Named(settings.VKTALayer));
    }
    auto& car = root.Add<VKTA_CarController>();
    car.SetAuthoringDefaults();
    // The controller's flag has the opposite sense: a car that follows the presets must not be
    // marked ineffective.
    car.ineffectiveBehavior = !design.followsPresets;
    car.Rigid().mass = design.mass;
    car.Rigid().drag = design.drag;

    // The root stands at the middle of the body's height and the model's origin is on the road.
    // With a centre at 0.7, both frames below go to -0.7.
    const Vec3 road = Vec3::down * RideHeight(design);
    SceneObject& body = root.AddChild("Body", road);
    SceneObject& addons = root.AddChild("VKTA_OtherAddons", road);
    addons.Add<VKTA_OtherAddons>();
    // The assembly keeps references and copies nothing, so the design must outlive it.
    return {.design = design,
            .model = ModelOf(design.body),
            .root = root,
            .car = car,
            .body = body,
            .addons = addons};
}

}  // namespace

CarAssembly BuildCar(SceneObject& root, const CarDesign& design) {
    CarAssembly assembly = BuildRollingChassis(root, design);
    FitNitrous(assembly);
    FitGroundShade(assembly);

    FitSound(assembly);
    FitLamps(assembly);
    FitParticles(assembly);

    FitDamage(assembly);
    FitTowHitch(assembly);
    FitRecorder(assembly);
    FitComputerDriver(assembly);

    FitDashboard(assembly);
    FitDriver(assembly);
    FitRider(assembly);
    FitCameraMounts(assembly);

    return assembly;
}

// Parts run in the order in which they are fitted, so input and torque reach the wheels without a delay.
CarAssembly BuildRollingChassis(SceneObject& root, const CarDesign& design) {
    CarAssembly assembly = StartAssembly(root, design);
    FitBodywork(assembly);
    FitControls(assembly);
    FitAids(assembly);
    FitDrivetrain(assembly);
    FitLean(assembly);
    return assembly;
}

float RideHeight(const CarDesign& design) {
    return ModelOf(design.body).bounds.center.y;
}

}  // namespace driftline

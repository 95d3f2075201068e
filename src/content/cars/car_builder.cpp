#include "content/cars/car_builder.h"

#include "content/cars/fittings.h"
#include "vehicle/car_controller.h"
#include "vehicle/other_addons.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

CarAssembly StartAssembly(SceneObject& root, const CarSpec& spec) {
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    if (settings.setLayers) {
        root.SetLayer(Layers::Named(settings.VKTALayer));
    }
    auto& car = root.Add<VKTA_CarController>();
    car.SetAuthoringDefaults();
    car.ineffectiveBehavior = !spec.followsPresets;
    car.Rigid().mass = spec.mass;
    car.Rigid().drag = spec.drag;

    const Vec3 road = Vec3::down * RideHeight(spec);
    SceneObject& body = root.AddChild("Body", road);
    SceneObject& addons = root.AddChild("VKTA_OtherAddons", road);
    addons.Add<VKTA_OtherAddons>();
    return {
        .spec = spec, .model = ModelOf(spec.body), .root = root, .car = car, .body = body, .addons = addons};
}

}  // namespace

CarAssembly BuildCar(SceneObject& root, const CarSpec& spec) {
    CarAssembly assembly = BuildRollingChassis(root, spec);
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
CarAssembly BuildRollingChassis(SceneObject& root, const CarSpec& spec) {
    CarAssembly assembly = StartAssembly(root, spec);
    FitBodywork(assembly);
    FitControls(assembly);
    FitAids(assembly);
    FitDrivetrain(assembly);
    FitLean(assembly);
    return assembly;
}

float RideHeight(const CarSpec& spec) {
    return ModelOf(spec.body).bounds.center.y;
}

}  // namespace driftline

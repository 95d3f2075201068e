/*
 * Loads the vehicle designs, offers each as a template, and sets up the objects that a driving
 * scene needs. The designs live in one shared list, and lookups by name, the templates and the
 * demo vehicle list refer to it. RegisterVehicleContent belongs to startup, and AddDrivingSystems
 * to the building of a scene.
 */
#include "content/cars/cars.h"

#include "content/cars/car_builder.h"
#include "content/cars/grounds.h"
#include "content/cars/vehicle_settings.h"
#include "content/cars/wheel_sets.h"
#include "engine/core/data_node.h"
#include "engine/scene/assets.h"
#include "vehicle/damage/damage.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/drivers/records.h"
#include "vehicle_control/input/input_manager.h"
#include "vehicle_control/samples/demo_vehicles.h"

namespace driftline {
namespace {

// This order carries over to CarDesigns and to the demo vehicles, so moving an entry changes the
// indices in both.
constexpr std::string_view carFiles[] = {"target", "target1", "target2", "van", "tractor", "motorbike"};

std::vector<CarDesign> ReadCarDesigns() {
    const DataNode base = DataNode::LoadAsset("cars/base.json");
    std::vector<CarDesign> designs;
    for (const std::string_view file : carFiles) {
        designs.push_back(ReadCarDesign(base, DataNode::LoadAsset("cars/" + std::string(file) + ".json")));
    }
    return designs;
}

VKTA_DemoVehicles SampleVehicles() {
    VKTA_DemoVehicles list;
    for (const CarDesign& design : CarDesigns()) {
        list.vehicles.push_back(CarTemplate(design.name));
    }
    return list;
}

void BuildSampleCar(SceneObject& root, const CarDesign& design) {
    BuildCar(root, design);
    root.SetTag("Player");
    // The damage component is there only once BuildCar has run. A motorbike stands on four unseen
    // wheels, so damage to single wheels is turned off for it.
    root.GetInChildren<VKTA_Damage>()->wheelDamage = design.body != BodyStyle::Motorbike;
}

template <class Manager>
Manager& AddManager() {
    return SceneObject::Create(Manager::typeName).template Add<Manager>();
}

}  // namespace

void RegisterVehicleContent() {
    // The result is dropped. The call is here to read the files now and not at the first use of a
    // car.
    CarDesigns();
    RegisterVehicleSettings();
    RegisterGrounds();
    RegisterChangableWheels();
    Assets::Register<VKTA_Records>(VKTA_Records::assetName, [] { return VKTA_Records{}; });
    Assets::Register<VKTA_DemoVehicles>(VKTA_DemoVehicles::assetName, SampleVehicles);
}

const std::vector<CarDesign>& CarDesigns() {
    return *Assets::Shared<std::vector<CarDesign>>("Cars", ReadCarDesigns);
}

const CarDesign& CarDesignNamed(std::string_view name) {
    // The match is exact, so "target" does not find "Target".
    const auto found = std::ranges::find(CarDesigns(), name, &CarDesign::name);
    if (found == CarDesigns().end()) {
        throw DataError("assets/cars has no vehicle named \"" + std::string(name) + "\".");
    }
    return *found;
}

Template CarTemplate(std::string_view name) {
    const CarDesign& design = CarDesignNamed(name);
    // The key uses the design's name, so repeated requests for a car share one template. The
    // lambdas refer to the design in the shared list and not to the name argument, which may be
    // gone when the template is built.
    return *Assets::Shared<Template>("Car " + design.name, [&design] {
        return Template(design.name, [&design](SceneObject& root) { BuildSampleCar(root, design); });
    });
}

DrivingSystems AddDrivingSystems(int preset) {
    // The preset is chosen before the scene manager exists, so that the manager never starts under
    // the one left by the last scene.
    VKTA_SceneManager::SetBehavior(preset);
    auto& scene = AddManager<VKTA_SceneManager>();
    AddManager<VKTA_InputManager>();
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    SceneObject& cinematicCamera = settings.VKTACinematicCamera.Place();
    settings.VKTAFixedCamera.Place();
    // The main camera's template must carry a VKTA_Camera on its root, because the result of the
    // lookup is dereferenced unchecked.
    return {scene, *settings.VKTAMainCamera.Place().Get<VKTA_Camera>(), cinematicCamera};
}

}  // namespace driftline

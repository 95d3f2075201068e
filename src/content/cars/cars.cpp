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

constexpr std::string_view carFiles[] = {"target", "target1", "target2", "van", "tractor", "motorbike"};

std::vector<CarSpec> ReadCarSpecs() {
    const DataNode base = DataNode::LoadAsset("cars/base.json");
    std::vector<CarSpec> specs;
    for (const std::string_view file : carFiles) {
        specs.push_back(ReadCarSpec(base, DataNode::LoadAsset("cars/" + std::string(file) + ".json")));
    }
    return specs;
}

VKTA_DemoVehicles SampleVehicles() {
    VKTA_DemoVehicles list;
    for (const CarSpec& spec : CarSpecs()) {
        list.vehicles.push_back(CarTemplate(spec.name));
    }
    return list;
}

void BuildSampleCar(SceneObject& root, const CarSpec& spec) {
    BuildCar(root, spec);
    root.SetTag("Player");
    root.GetInChildren<VKTA_Damage>()->wheelDamage = spec.body != BodyStyle::Motorbike;
}

template <class Manager>
Manager& AddManager() {
    return SceneObject::Create(Manager::typeName).template Add<Manager>();
}

}  // namespace

void RegisterVehicleContent() {
    CarSpecs();
    RegisterVehicleSettings();
    RegisterGrounds();
    RegisterChangableWheels();
    Assets::Register<VKTA_Records>(VKTA_Records::assetName, [] { return VKTA_Records{}; });
    Assets::Register<VKTA_DemoVehicles>(VKTA_DemoVehicles::assetName, SampleVehicles);
}

const std::vector<CarSpec>& CarSpecs() {
    return *Assets::Shared<std::vector<CarSpec>>("Cars", ReadCarSpecs);
}

const CarSpec& CarSpecNamed(std::string_view name) {
    const auto found = std::ranges::find(CarSpecs(), name, &CarSpec::name);
    if (found == CarSpecs().end()) {
        throw DataError("assets/cars has no vehicle named \"" + std::string(name) + "\".");
    }
    return *found;
}

Template CarTemplate(std::string_view name) {
    const CarSpec& spec = CarSpecNamed(name);
    return *Assets::Shared<Template>("Car " + spec.name, [&spec] {
        return Template(spec.name, [&spec](SceneObject& root) { BuildSampleCar(root, spec); });
    });
}

DrivingSystems AddDrivingSystems(int preset) {
    VKTA_SceneManager::SetBehavior(preset);
    auto& scene = AddManager<VKTA_SceneManager>();
    AddManager<VKTA_InputManager>();
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    SceneObject& cinematicCamera = settings.VKTACinematicCamera.Place();
    settings.VKTAFixedCamera.Place();
    return {scene, *settings.VKTAMainCamera.Place().Get<VKTA_Camera>(), cinematicCamera};
}

}  // namespace driftline

#include "content/cars/cars.h"

#include "content/cars/car_builder.h"
#include "content/cars/grounds.h"
#include "content/cars/vehicle_settings.h"
#include "engine/core/data_node.h"
#include "engine/scene/assets.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/drivers/records.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

constexpr std::string_view carFiles[] = {"target"};

std::vector<CarSpec> ReadCarSpecs() {
    const DataNode base = DataNode::LoadAsset("cars/base.json");
    std::vector<CarSpec> specs;
    for (const std::string_view file : carFiles) {
        specs.push_back(ReadCarSpec(base, DataNode::LoadAsset("cars/" + std::string(file) + ".json")));
    }
    return specs;
}

template <class Manager>
void AddManager() {
    SceneObject::Create(Manager::typeName).template Add<Manager>();
}

}  // namespace

void RegisterVehicleContent() {
    CarSpecs();
    RegisterVehicleSettings();
    RegisterGrounds();
    Assets::Register<VKTA_Records>(VKTA_Records::assetName, [] { return VKTA_Records{}; });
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
        return Template(spec.name, [&spec](SceneObject& root) { BuildCar(root, spec); });
    });
}

void AddDrivingSystems(int preset) {
    VKTA_SceneManager::SetBehavior(preset);
    AddManager<VKTA_SceneManager>();
    AddManager<VKTA_InputManager>();
    VKTA_Settings::Instance().VKTAMainCamera.Place();
}

}  // namespace driftline

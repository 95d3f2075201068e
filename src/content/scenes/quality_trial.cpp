#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/places/places.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/driving_hud.h"

namespace driftline {

void BuildQualityTrialScene() {
    constexpr std::string_view car = "Target";
    const Place city = BuildCity(TimeOfDay::Day);
    AddDrivingSystems(presets::drift);
    AddDrivingHud();
    const Pose start = city.spawnPoints.front();
    CarTemplate(car).Spawn(start.position + Vec3::up * RideHeight(CarDesignNamed(car)), start.rotation);
}

}  // namespace driftline

#include "career/quality_settings_applier.h"
#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/places/places.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/driving_hud.h"

namespace driftline {

/// The city as it is played, with the options that the player has stored.
void BuildQualityTrialScene() {
    constexpr std::string_view car = "Target";
    const Place city = BuildCity(TimeOfDay::Day);
    AddDrivingSystems(presets::drift);
    AddDrivingHud();
    SceneObject::Create("OptionsApplier").Add<ZK_QualitySettingsApplier>();
    const Pose start = city.spawnPoints.front();
    CarTemplate(car).Spawn(start.position + Vec3::up * RideHeight(CarDesignNamed(car)), start.rotation);
}

}  // namespace driftline

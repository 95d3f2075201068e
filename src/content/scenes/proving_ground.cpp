#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/kit/daylight.h"
#include "content/kit/widgets.h"
#include "content/scenes/proving_ground/parts.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/driving_hud.h"

namespace driftline {
namespace {

constexpr std::string_view playerCar = "Target";

void AddScreens() {
    SceneObject& hud = AddDrivingHud();
    SceneObject& canvas = ScreenCanvas("Canvas");
    proving_ground::AddTestMenus(canvas, hud);
    AddTouchOptions(AddPauseMenu(canvas, DrivingKeys()).options);
}

}  // namespace

void BuildProvingGroundScene() {
    AddDaylight();
    AddDrivingSystems(presets::stable);
    proving_ground::AddLevelGround();
    proving_ground::AddRamp();
    proving_ground::AddTerrain();
    proving_ground::AddTeleporter();
    proving_ground::AddSurroundings();

    // The yard and the course

    AddScreens();

    // The last car to wake is the player's.
    CarTemplate(playerCar).Spawn(Vec3::up * RideHeight(CarSpecNamed(playerCar)), Quat::identity);
}

}  // namespace driftline

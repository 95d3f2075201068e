/*
 * Puts the proving ground together: daylight, driving systems, ground, props, course and screens,
 * and last of all the player's car. The car must follow AddCourse, which places cars of its own,
 * because the latest car to wake becomes the player's.
 */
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
    std::vector<KeyUse> keys = DrivingKeys();
    // The new entries go before the last one, which stays at the bottom, so the list must not be
    // empty.
    keys.insert(keys.end() - 1, {{"R P", "Record, replay"}, {"T", "Unhitch"}});
    AddTouchOptions(AddPauseMenu(canvas, keys).options);
}

}  // namespace

void BuildProvingGroundScene() {
    AddDaylight();
    // The registering of the last vehicle is left as it comes, unlike in the scenes that turn it
    // off.
    AddDrivingSystems(presets::stable);
    proving_ground::AddLevelGround();
    proving_ground::AddRamp();
    proving_ground::AddTerrain();
    proving_ground::AddTeleporter();
    proving_ground::AddSurroundings();
    proving_ground::AddYard();
    proving_ground::AddCourse();

    AddScreens();

    // The last car to wake is the player's.
    CarTemplate(playerCar).Spawn(Vec3::up * RideHeight(CarDesignNamed(playerCar)), Quat::identity);
}

}  // namespace driftline

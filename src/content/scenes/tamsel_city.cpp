/*
 * Puts together the city that players walk around in: the streets, one parked car, the connection,
 * the visit, the walking controls, the camera and the pause menu. The city comes first because its
 * first spawn point places the car, the players and the camera. Visit is the meeting point: it
 * receives the runner's template path, the list of spawn points and both parts of the follow
 * camera.
 */
#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/online/online_widgets.h"
#include "content/people/walkers.h"
#include "content/people/walking_screens.h"
#include "content/places/places.h"
#include "content/scenes/scene_builders.h"
#include "engine/render/camera.h"
#include "online/vehicle/connection_scope.h"
#include "vehicle/car_controller.h"
#include "world/car_inside.h"
#include "world/on_foot/follow_cameras.h"
#include "world/on_foot/parking_hold.h"
#include "world/on_foot/touch_controls.h"
#include "world/tamsel_city/controller.h"
#include "world/tamsel_city/try_player.h"
#include "world/tamsel_city/visit.h"

namespace driftline {
namespace {

using TamselCity::Controller;

/// Each player has traffic of their own, so there is only a little of it.
constexpr int trafficCars = 10;
/// From a spawn point at the kerb onto the pavement.
constexpr Vec3 pavement{4.2f, 0.3f, -4.0f};
// In the kerb's own frame, like the offset above, so the row of players turns with the street. The
// eighth stands 7 * 1.5 = 10.5 behind the first.
constexpr Vec3 nextPlayer{0.0f, 0.0f, -1.5f};
constexpr int mostPlayers = 8;

void AddFollowCamera(TamselCity::Visit& visit, FixedTouchField& lookArea, const Pose& start) {
    SceneObject& object = SceneObject::Create("CameraRig", start);
    auto& rig = object.Add<CameraController_Me>();
    rig.touchField = lookArea;
    rig.mouseSpeed = Controller::lookRate;
    rig.minX = -30.0f;
    rig.maxX = 70.0f;
    rig.xRotation = 8.0f;
    // Takes over the heading of the starting pose, so the view begins along the kerb.
    rig.yRotation = start.rotation.EulerAngles().y;

    SceneObject& lens = object.AddChild("Pitch").AddChild("Camera");
    lens.Add<Camera>();
    auto& boom = lens.Add<CameraBoom>();
    boom.obstacles = CameraObstacles();
    visit.rig = rig;
    visit.boom = boom;
}

/// The scene's own, so everybody sees it where the master has it.
void AddParkedCar(const Pose& kerb) {
    const CarDesign& design = CarDesigns().front();
    SceneObject& root = SceneObject::Create("ParkedCar");
    BuildRollingChassis(root, design).car.canControl = false;
    // Raised by the design's ride height along the kerb's own up, because the root sits above the
    // ground by that much.
    root.SetWorldPose({kerb.ToWorld(Vec3::up * RideHeight(design)), kerb.rotation});
    root.Add<TamselCity::Car>();
    root.Add<ParkingHold>();
    root.Add<Car_Inside>().teleportIfFarDistance = 10.0f;
    root.Add<NetworkView>();
}

}  // namespace

void BuildTamselCityScene() {
    const Pose kerb = BuildCity(TimeOfDay::Day, trafficCars).spawnPoints.front();
    AddParkedCar(kerb);
    SceneObject::Create("ConnectionScope").Add<ConnectionScope>();

    auto& visit = SceneObject::Create("Visit").Add<TamselCity::Visit>();
    visit.templatePath = runnerPath;
    // Has to run before the camera is added, which starts at the first of these points.
    for (int player = 0; player < mostPlayers; ++player) {
        visit.spawnPoints.push_back(kerb.ToWorld(pavement + nextPlayer * static_cast<float>(player)));
    }
    const WalkingControls controls = AddWalkingControls();
    controls.stick.Object().Add<ShownWithTouchControls>();
    AddFollowCamera(visit, controls.lookArea, {visit.spawnPoints.front(), kerb.rotation});
    AddOnlinePauseMenu(ScreenCanvas("Canvas"),
                       {{"W A S D", "Run"}, {"Drag", "Look around"}, {"Esc", "Pause"}});
}

}  // namespace driftline

/*
 * Builds the two netplay scenes on the same lot, seen from the same overview and each with a
 * connection scope. The lobby has a plain camera and hands the name of a scene to its screens. The
 * demo has the full driving systems and turns the lot's spawn points into objects before its
 * screens are given the demo.
 */
#include "content/cars/cars.h"
#include "content/online/netplay_lot.h"
#include "content/online/netplay_screens.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/driving_hud.h"
#include "engine/render/camera.h"
#include "online/vehicle/connection_scope.h"
#include "online/vehicle/netplay_demo.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"

namespace driftline {
namespace {

const Pose overview{{-9.0f, 4.2f, -46.0f}, Quat::Euler(9.0f, 22.0f, 0.0f)};

void AddConnectionScope() {
    SceneObject::Create("ConnectionScope").Add<ConnectionScope>();
}

}  // namespace

void BuildNetplayLobbyScene() {
    BuildNetplayLot();
    SceneObject::Create("Camera", overview).Add<Camera>().fieldOfView = 52.0f;
    AddConnectionScope();
    AddNetplayLobby("VKTA_Scene_Blank_Netplay");
}

void BuildNetplayDemoScene() {
    const Place lot = BuildNetplayLot();
    const DrivingSystems systems = AddDrivingSystems(presets::stable);
    // A car that belongs to another player must not be taken for this player's because it came
    // last.
    systems.scene.registerLastVehicleAsPlayer = false;
    systems.camera.Object().SetWorldPose(overview);
    AddDrivingHud();
    AddConnectionScope();

    auto& demo = SceneObject::Create("VKTA_NetplayDemo").Add<VKTA_NetplayDemo>();
    for (const Pose& start : lot.spawnPoints) {
        // The pose is used as it stands, without the extra height that the career levels add.
        demo.spawnPoints.emplace_back(demo.Object().AddChild("SpawnPoint", start.position, start.rotation));
    }
    AddNetplayDemoScreens(demo);
}

}  // namespace driftline

/*
 * Connects to the server, gets into a sample room and lets the player spawn cars from a menu. Each
 * callback starts the next step: connected leads to the lobby, the lobby to a random room, and a
 * failed random join to joining or creating one. The callbacks act only if this component started
 * the connection; a client that is already connected gets the menu at once.
 */
#include "online/vehicle/netplay_demo.h"

#include "engine/core/log.h"
#include "engine/net/client/network.h"
#include "engine/platform/process.h"
#include "engine/platform/quality.h"
#include "engine/scene/scenes.h"
#include "engine/scene/showing.h"
#include "online/vehicle/demo_vehicles_netplay.h"
#include "online/vehicle/sample_rooms.h"
#include "vehicle/car_controller.h"
#include "vehicle/events.h"
#include "vehicle/facade.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/samples/demo.h"

namespace driftline {
namespace {

constexpr float dropHeight = 1.0f;

}  // namespace

void VKTA_NetplayDemo::ConnectToNetplay() {
    Log::Info("Connecting to server");
    // Set before connecting, because the callbacks do nothing without it.
    connectedWithThis = true;
    VKTA_Events::Event_OnVKTAUIInformer("Connecting...");
    Network::SetNickname(sample_rooms::NewNickname());
    Network::Connect();
}

void VKTA_NetplayDemo::Spawn() {
    const std::vector<Template>& vehicles = VKTA_DemoVehicles_Netplay::Instance().vehicles;
    // Ends the call before the old car is touched. SpawnPose also relies on this check, since it
    // divides by the number of spawn points.
    if (spawnPoints.empty() || !HasIndex(vehicles, selectedCarIndex)) {
        Log::Error("The demo has no spawn points, or no vehicle {}.", selectedCarIndex);
        return;
    }
    // Read before the old car is removed, since the new one takes over its place.
    const Pose pose = SpawnPose();
    if (VKTA_Camera* camera = VKTA_SceneManager::Instance().activePlayerCamera) {
        // On a mount it would go with the old car.
        camera->ChangeCamera(VKTA_Camera::CameraMode::TPS);
        camera->ResetCamera();
    }
    VKTA_Demo::RemovePlayerVehicle();
    // Keeps only the turn about the vertical axis, so that a car lying on its side comes back
    // upright: (0.5, 0.5, 0.5, 0.5) becomes about (0, 0.707, 0, 0.707), a quarter turn.
    const Quat heading = Quat{0.0f, pose.rotation.y, 0.0f, pose.rotation.w}.Normalized();
    const std::string path = VKTA_DemoVehicles_Netplay::folder + vehicles[selectedCarIndex].Name();
    if (const SceneObject* car = Network::Spawn(path, pose.position + Vec3::up * dropHeight, heading)) {
        VKTA::RegisterPlayerVehicle(*car->Get<VKTA_CarController>(), true);
    }
}

void VKTA_NetplayDemo::InitBehavior() const {
    VKTA::SetBehavior(selectedBehaviorIndex);
}

void VKTA_NetplayDemo::SetMobileController(int index) const {
    using Controller = VKTA_Settings::MobileController;
    // Checked before the cast, so an index outside the range up to Joystick changes nothing.
    if (index >= 0 && index <= static_cast<int>(Controller::Joystick)) {
        VKTA::SetMobileController(static_cast<Controller>(index));
    }
}

void VKTA_NetplayDemo::SetQuality(int index) const {
    Quality().SetLevel(index);
}

void VKTA_NetplayDemo::RestartScene() const {
    Scenes::Load(Scenes::ActiveIndex());
}

void VKTA_NetplayDemo::Quit() const {
    Process().Quit();
}

void VKTA_NetplayDemo::OnFirstFrame() {
    if (Network::IsConnectedAndReady()) {
        ShowIfLinked(menu, true);
    } else if (reconnectIfFails) {
        ConnectToNetplay();
    }
}

void VKTA_NetplayDemo::OnConnectedToMaster() {
    if (connectedWithThis) {
        Log::Info("Connected to server");
        Log::Info("Entering to lobby");
        VKTA_Events::Event_OnVKTAUIInformer("Entering to lobby...");
        Network::JoinLobby();
    }
}

void VKTA_NetplayDemo::OnJoinedLobby() {
    if (connectedWithThis) {
        Log::Info("Entered to lobby");
        VKTA_Events::Event_OnVKTAUIInformer("Creating / Joining Random Room");
        Network::JoinRandomRoom(sample_rooms::kind);
    }
}

void VKTA_NetplayDemo::OnJoinRandomFailed(JoinFailure /*failure*/) {
    if (connectedWithThis) {
        Log::Info("Entered to room");
        VKTA_Events::Event_OnVKTAUIInformer("Entered Room");
        sample_rooms::JoinOrCreate();
    }
}

void VKTA_NetplayDemo::OnJoinedRoom() {
    if (connectedWithThis) {
        ShowIfLinked(menu, true);
    }
}

Pose VKTA_NetplayDemo::SpawnPose() const {
    const VKTA_CarController* current = VKTA_SceneManager::Instance().activePlayerVehicle;
    // A car exactly at the origin is treated like no car, and a spawn point is used instead.
    if (current != nullptr && current->Object().Position() != Vec3::zero) {
        return current->Object().WorldPose();
    }
    const int number = std::max(Network::LocalPlayer().number, 1);
    // Player numbers start at 1 and wrap round: with 4 spawn points, players 1 to 4 get points 0
    // to 3 and player 5 gets point 0 again. A number below 1 was raised to 1, so the index cannot
    // be negative.
    return spawnPoints[(number - 1) % Count(spawnPoints)]->WorldPose();
}

}  // namespace driftline

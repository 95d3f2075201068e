/*
 * Builds the three career levels from one recipe. Each scene builder makes its place and describes
 * it in a Level, and AddCareer adds the driving systems, the services, the safety net, the race
 * and its screens. The race must exist before the screens that show it, and the room screens hang
 * on a panel that the race screens provide. Only the day city goes further and uses the returned
 * view to let the player get out and walk.
 */
#include <fmt/core.h>

#include "career/gameplay_manager.h"
#include "career/saved_progress.h"
#include "career/ui/canvas_manager.h"
#include "career/zones.h"
#include "content/bikes/lift_button.h"
#include "content/career/career_content.h"
#include "content/cars/cars.h"
#include "content/kit/widgets/pause.h"
#include "content/online/lobby_screens.h"
#include "content/people/walking_screens.h"
#include "content/places/places.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/driving_hud.h"
#include "content/screens/race_screens.h"
#include "engine/platform/process.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"

namespace driftline {
namespace {

using GameType = ZK_GameplayManager::GameType;

/// Above the wheels of the tallest vehicle, which sets itself down from there.
constexpr float spawnHeight = 1.5f;
constexpr Vec3 safetyNetSize{6000.0f, 40.0f, 6000.0f};
constexpr float safetyNetTop = -6.0f;

// The defaults describe a countdown race by day, so the harbour needs to give only its place.
struct Level {
    Place place;
    GameType gameType = GameType::CountDown;
    bool isNight = false;
    std::vector<KeyUse> keys = DrivingKeys();
};

ZK_GameplayManager& AddRace(const Level& level) {
    SceneObject& object = SceneObject::Create("ZK_GameplayManager");
    object.Add<NetworkView>().sync = NetworkView::Sync::Off;
    auto& race = object.Add<ZK_GameplayManager>();
    race.gameType = level.gameType;
    race.isNight = level.isNight;
    for (const Pose& start : level.place.spawnPoints) {
        // The name is made before the new point is added, so the numbers start at 0: StartPoint_0,
        // StartPoint_1 and so on.
        const std::string name = fmt::format("StartPoint_{}", race.spawnPoints.size());
        race.spawnPoints.emplace_back(
            object.AddChild(name, start.ToWorld({0, spawnHeight, 0}), start.rotation));
    }
    return race;
}

void AddSafetyNet() {
    // The box is placed by its centre: a top at -6 and a height of 40 put it at -26.
    SceneObject& net = SceneObject::Create("OutOfBounds", {{0, safetyNetTop - safetyNetSize.y * 0.5f, 0}});
    // The box is huge and unseen, so rays must pass through it. As a trigger it notices what falls
    // in without holding it up.
    net.SetLayer(Layers::ignoreRaycast);
    AddBoxCollider(net, safetyNetSize).SetTrigger(true);
    net.Add<ZK_CheckOutOfBounds>();
}

/// What the three levels share.
DrivingView AddCareer(const Level& level) {
    GoOfflineIfLaunchedHere();
    const DrivingSystems systems = AddDrivingSystems(presets::drift);
    // Another player's car must not become this player's.
    systems.scene.registerLastVehicleAsPlayer = false;
    SceneObject& drivingHud = AddDrivingHud();
    AddFrontLiftButton(drivingHud);
    AddCareerServices();
    AddSafetyNet();
    ZK_UICanvasManager& hud = AddRaceScreens(AddRace(level), level.keys);
    AddRoomScreens(*hud.gamePlayPanel);
    return {drivingHud, systems.camera.Object(), systems.cinematicCamera};
}

}  // namespace

void GoOfflineIfLaunchedHere() {
    // Only a scene that the process starts in goes offline. When reached from another scene, the
    // saved choice stays as it was.
    if (Process().launching) {
        saved::SetMultiplayer(false);
    }
}

void BuildCityScene() {
    Level level{.place = BuildCity(TimeOfDay::Day), .gameType = GameType::FreeRide};
    // Inserting before the last entry keeps that one at the bottom of the list, which therefore
    // must not be empty.
    level.keys.insert(level.keys.end() - 1, {{"W A S D", "On foot: walk"}, {"Shift", "On foot: run"}});
    const DrivingView driving = AddCareer(level);
    AddGettingOut(driving, level.place.spawnPoints.front());
}

void BuildHarbourScene() {
    AddCareer({.place = BuildHarbour()});
}

void BuildCityNightScene() {
    AddCareer({.place = BuildCity(TimeOfDay::Night), .isNight = true});
}

}  // namespace driftline

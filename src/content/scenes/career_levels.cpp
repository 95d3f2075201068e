#include <fmt/core.h>

#include "career/gameplay_manager.h"
#include "career/zones.h"
#include "content/career/career_content.h"
#include "content/cars/cars.h"
#include "content/kit/widgets/pause.h"
#include "content/places/places.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/driving_hud.h"
#include "content/screens/race_screens.h"

namespace driftline {
namespace {

using GameType = ZK_GameplayManager::GameType;

/// Above the wheels of the tallest vehicle, which sets itself down from there.
constexpr float spawnHeight = 1.5f;
constexpr Vec3 safetyNetSize{6000.0f, 40.0f, 6000.0f};
constexpr float safetyNetTop = -6.0f;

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
        const std::string name = fmt::format("SpawnPoint_{}", race.spawnPoints.size());
        race.spawnPoints.emplace_back(
            object.AddChild(name, start.ToWorld({0, spawnHeight, 0}), start.rotation));
    }
    return race;
}

void AddSafetyNet() {
    SceneObject& net = SceneObject::Create("OutOfBounds", {{0, safetyNetTop - safetyNetSize.y * 0.5f, 0}});
    net.SetLayer(Layers::ignoreRaycast);
    AddBoxCollider(net, safetyNetSize).SetTrigger(true);
    net.Add<ZK_CheckOutOfBounds>();
}

/// What the three levels share.
ZK_UICanvasManager& AddCareer(const Level& level) {
    AddDrivingSystems(presets::drift);
    AddDrivingHud();
    AddCareerServices();
    AddSafetyNet();
    ZK_UICanvasManager& hud = AddRaceScreens(AddRace(level), level.keys);

    // Online: the chat and the name tags, in hud.gamePlayPanel

    return hud;
}

}  // namespace

void BuildCityScene() {
    AddCareer({.place = BuildCity(TimeOfDay::Day), .gameType = GameType::FreeRide});

    // Getting out, walking and the reset button

    // The zoom slider
}

void BuildHarbourScene() {
    AddCareer({.place = BuildHarbour()});
}

void BuildCityNightScene() {
    AddCareer({.place = BuildCity(TimeOfDay::Night), .isNight = true});
}

}  // namespace driftline

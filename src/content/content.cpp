/*
 * Registers the game's content in one call: first the assets of each area, then the scenes from a
 * fixed table. The scenes go in as function pointers, so none is built here. Last, the quality
 * settings are told by name which scenes to use for measuring and for the notice.
 */
#include "content/content.h"

#include "content/career/career_content.h"
#include "content/cars/cars.h"
#include "content/online/netplay_vehicles.h"
#include "content/people/walkers.h"
#include "content/scenes/scene_builders.h"
#include "content/weapons/player.h"
#include "engine/platform/quality.h"
#include "engine/scene/scenes.h"

namespace driftline {
namespace {

struct SceneEntry {
    int index;  ///< Saved games hold these, so they never change.
    std::string_view name;
    void (*build)();
};

// The index in the row is what gets registered, not the row's position. A new scene needs a number
// of its own, and the existing numbers stay as they are.
constexpr SceneEntry sceneTable[] = {
    {0, "MainMenu", BuildMainMenuScene},
    {1, "City", BuildCityScene},
    {2, "Harbour", BuildHarbourScene},
    {3, "CityNight", BuildCityNightScene},
    {4, "ShooterMenu", BuildShooterMenuScene},
    {5, "ShooterRange", BuildShooterRangeScene},
    {6, "ProvingGround", BuildProvingGroundScene},
    {7, "CarSelection", BuildCarSelectionScene},
    {8, "VKTA_Scene_NetplayLobby", BuildNetplayLobbyScene},
    {9, "VKTA_Scene_Blank_Netplay", BuildNetplayDemoScene},
    {10, "BikePark", BuildBikeParkScene},
    {11, "TamselCity", BuildTamselCityScene},
    {12, "Boot", BuildBootScene},
    {13, "Loading", BuildLoadingScene},
    {14, "QualityTrial", BuildQualityTrialScene},
    {15, "QualityNotice", BuildQualityNoticeScene},
};

void RegisterAssets() {
    RegisterVehicleContent();
    RegisterNetplayVehicles();
    RegisterCareerContent();
    RegisterShooterAssets();
    RegisterWalkers();
}

}  // namespace

void RegisterContent() {
    RegisterAssets();
    for (const SceneEntry& scene : sceneTable) {
        Scenes::Register(scene.index, scene.name, scene.build);
    }
    // These names have to match the entries 14 and 15 in sceneTable. They are plain strings, so
    // renaming a scene there does not raise a compile error here.
    Quality().measuredScene = "QualityTrial";
    Quality().noticeScene = "QualityNotice";
}

}  // namespace driftline

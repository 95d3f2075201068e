/*
 * Supplies the small race scene that the career tests load, and short ways to reach its manager
 * and its screens. Both accessors dereference the current instance, so they need the scene to be
 * loaded.
 */
#pragma once

#include "career/gameplay_manager.h"
#include "career/ui/canvas_manager.h"
#include "content/cars/cars.h"
#include "content/screens/race_screens.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "vehicle/scene_manager.h"

namespace driftline {

inline constexpr int testTrackIndex = 50;

/// Registers the scene "Track": a career race with its screens, on a bare plane with two spawn points.
inline void RegisterTestTrack(ZK_GameplayManager::GameType type = ZK_GameplayManager::GameType::FreeRide) {
    Scenes::Register(testTrackIndex, "Track", [type] {
        // Cars of other players are spawned later than the local one, and the last to register
        // must not become the player's vehicle.
        AddDrivingSystems(presets::drift).scene.registerLastVehicleAsPlayer = false;
        AddBoxCollider(SceneObject::Create("Ground"), {4000, 2, 4000}, {0, -1, 0});
        SceneObject& object = SceneObject::Create("Race");
        // Lets a remote player address calls to the race by its view id.
        object.Add<NetworkView>();
        auto& race = object.Add<ZK_GameplayManager>();
        race.gameType = type;
        race.spawnPoints = {object.AddChild("First", {0, 1.5f, 0}), object.AddChild("Last", {20, 1.5f, 0})};
        AddRaceScreens(race, {});
    });
}

inline ZK_GameplayManager& Race() {
    return *Ref(ZK_GameplayManager::Instance());
}

inline ZK_UICanvasManager& RaceHud() {
    return *Ref(ZK_UICanvasManager::Instance());
}

}  // namespace driftline

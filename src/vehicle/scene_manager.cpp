/*
 * Keeps track of the cars in a scene and of the player's car, and ties the camera to the latter.
 * Announcements of spawned and destroyed cars, cameras and HUDs fill its references, and
 * registering a player aims the known camera at the car. Each frame compares the player's car with
 * that of the frame before to announce a change. Separately, a routine copies the terrains' layer
 * weights after the start, so that the surface at a position can be looked up.
 */
#include "vehicle/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/terrain_data.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/events.h"
#include "vehicle/settings.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/hud/ui_manager.h"

namespace driftline {
namespace {

void ApplyClockSettings(const VKTA_Settings& settings) {
    if (settings.overrideFixedTimeStep) {
        Time::SetStep(settings.fixedTimeStep);
    }
    if (settings.overrideFPS) {
        Screen().targetFrameRate = settings.maxFPS;
    }
}

// The terrain must have data, which `ReadTerrains` checks first. The number of layers is derived
// from the weights: 1000 weights on 10 by 25 cells make 4 layers. Without cells it is 0, which
// avoids a division by zero.
VKTA_SceneManager::Terrains CacheOf(TerrainCollider& terrain) {
    const TerrainData& data = *terrain.Data();
    const int cells = data.alphamapWidth * data.alphamapHeight;
    return {.terrain = terrain,
            .mTerrainData = terrain.Data(),
            .terrainCollider = terrain.material,
            .alphamapWidth = data.alphamapWidth,
            .alphamapHeight = data.alphamapHeight,
            .mSplatmapData = data.layerWeights,
            .mNumTextures = cells > 0 ? Count(data.layerWeights) / cells : 0};
}

int NearestCell(float metres, float length, int cells) {
    const float cell = InverseLerp(0.0f, length, metres) * static_cast<float>(cells);
    // On a side of 100 metres with 50 cells, 25 metres gives 12.5 and so cell 12. The far edge
    // gives 50, one past the end, and is brought back to 49.
    return std::min(static_cast<int>(cell), cells - 1);
}

}  // namespace

std::optional<int> VKTA_SceneManager::Terrains::TopLayerAt(Vec3 position) const {
    const Vec3 onTerrain = position - terrain->Object().Position();
    const int column = NearestCell(onTerrain.x, mTerrainData->size.x, alphamapWidth);
    const int row = NearestCell(onTerrain.z, mTerrainData->size.y, alphamapHeight);
    // The weights of one cell lie side by side. With a width of 10 and 4 layers, row 2 and column
    // 3 start at 23 * 4 = 92, and the loop looks at 95 down to 92.
    const int firstWeight = (row * alphamapWidth + column) * mNumTextures;
    for (int layer = mNumTextures - 1; layer >= 0; --layer) {
        // Any weight above zero counts, so a faint upper layer wins over a strong one beneath it.
        if (mSplatmapData[firstWeight + layer] > 0.0f) {
            return layer;
        }
    }
    return std::nullopt;
}

VKTA_CarController* VKTA_SceneManager::PlayerVehicle() {
    const VKTA_SceneManager* manager = Existing();
    return manager != nullptr ? manager->activePlayerVehicle.Get() : nullptr;
}

bool VKTA_SceneManager::SetBehavior(int behaviorIndex) {
    VKTA_Settings& settings = VKTA_Settings::Instance();
    if (!HasIndex(settings.behaviorTypes, behaviorIndex)) {
        Log::Error("There is no behavior {} among the {} presets.", behaviorIndex,
                   settings.behaviorTypes.size());
        return false;
    }
    settings.overrideBehavior = true;
    settings.behaviorSelectedIndex = behaviorIndex;
    // Raised after both fields are written, so that listeners read the new preset. Selecting the
    // same index again raises it too.
    OnBehaviorChanged.Raise();
    return true;
}

void VKTA_SceneManager::RegisterPlayer(VKTA_CarController& playerVehicle) {
    activePlayerVehicle = playerVehicle;
    // Only a camera that is already known gets the car as its target. The handler that stores a
    // camera does not aim it, so the camera has to be announced first.
    if (activePlayerCamera) {
        activePlayerCamera->SetTarget(playerVehicle);
    }
}

void VKTA_SceneManager::RegisterPlayer(VKTA_CarController& playerVehicle, bool isControllable) {
    playerVehicle.SetCanControl(isControllable);
    RegisterPlayer(playerVehicle);
}

void VKTA_SceneManager::RegisterPlayer(VKTA_CarController& playerVehicle, bool isControllable,
                                       bool engineState) {
    // Each longer overload sets its own state and then hands on to the shorter one, so the camera
    // gets its target last.
    playerVehicle.SetEngine(engineState);
    RegisterPlayer(playerVehicle, isControllable);
}

void VKTA_SceneManager::DeRegisterPlayer() {
    if (activePlayerVehicle) {
        // Control must be taken away before the reference is cleared. Registering another player
        // does not do this for the previous car.
        activePlayerVehicle->SetCanControl(false);
    }
    activePlayerVehicle = nullptr;
    if (activePlayerCamera) {
        activePlayerCamera->RemoveTarget();
    }
}

void VKTA_SceneManager::ChangeCamera() const {
    if (activePlayerCamera) {
        activePlayerCamera->ChangeCamera();
    }
}

void VKTA_SceneManager::Transport(Vec3 position, Quat rotation) const {
    Transport(activePlayerVehicle, position, rotation);
}

void VKTA_SceneManager::Transport(VKTA_CarController* vehicle, Vec3 position, Quat rotation) {
    if (vehicle == nullptr) {
        return;
    }
    // The body would otherwise carry its old motion to the new place.
    vehicle->Rigid().velocity = Vec3::zero;
    vehicle->Rigid().angularVelocity = Vec3::zero;
    vehicle->Object().SetWorldPose({position, rotation});
    for (const VKTA_WheelCollider* wheel : vehicle->AllWheelColliders()) {
        if (wheel != nullptr) {
            wheel->WheelCollider().motorTorque = 0.0f;
            // Wheels that went on spinning would drive the car off its spot.
            wheel->WheelCollider().SetRpm(0.0f);
        }
    }
}

const VKTA_SceneManager::Terrains* VKTA_SceneManager::TerrainOf(const PhysicsMaterial* material) const {
    const auto found = std::ranges::find_if(terrains, [material](const Terrains& entry) {
        // Entries whose terrain is gone are skipped. A null material matches a terrain that has no
        // material of its own.
        return entry.terrain && entry.terrainCollider.get() == material;
    });
    // The flag hides the list while `ReadTerrains` is still filling it, which may take several
    // frames. The result points into the vector, so adding entries would invalidate it.
    return terrainsInitialized && found != terrains.end() ? &*found : nullptr;
}

void VKTA_SceneManager::OnCreate() {
    ListenToAnnouncements();
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    if (settings.useTelemetry) {
        settings.VKTATelemetry.Spawn(Vec3::zero, Quat::identity);
    }
    ApplyClockSettings(settings);
}

void VKTA_SceneManager::OnFirstFrame() {
    StartRoutine(ReadTerrains());
}

void VKTA_SceneManager::OnFrame() {
    // Only the state at each frame counts: going to another car and back between two frames raises
    // nothing.
    if (activePlayerVehicle && activePlayerVehicle.Id() != lastActivePlayerVehicle.Id()) {
        OnVehicleChanged.Raise();
    }
    lastActivePlayerVehicle = activePlayerVehicle;
    // When there is no main camera for a while, the last one found is kept.
    if (Camera* main = Camera::Main()) {
        activeMainCamera = main;
    }
}

// The handlers die with this component, so nothing is left to unsubscribe.
void VKTA_SceneManager::ListenToAnnouncements() {
    VKTA_Events::OnVKTASpawned.Subscribe(*this, &VKTA_SceneManager::AddVehicle);
    VKTA_Events::OnVKTADestroyed.Subscribe(*this, &VKTA_SceneManager::RemoveVehicle);
    VKTA_Events::OnVKTACameraSpawned.Subscribe(*this, [this](VKTA_Camera& rig) { activePlayerCamera = rig; });
    VKTA_Events::OnVKTAUISpawned.Subscribe(*this, [this](VKTA_UIManager& hud) { activePlayerCanvas = hud; });
}

void VKTA_SceneManager::AddVehicle(VKTA_CarController& car) {
    // A car that is announced again is not listed twice, but it can still become the player's car
    // again.
    if (std::ranges::count(allVehicles, &car, &Ref<VKTA_CarController>::Get) == 0) {
        allVehicles.emplace_back(car);
    }
    if (registerLastVehicleAsPlayer) {
        RegisterPlayer(car);
    }
}

void VKTA_SceneManager::RemoveVehicle(VKTA_CarController& car) {
    std::erase_if(allVehicles, [&car](const VKTA_CarController* listed) { return listed == &car; });
}

Routine VKTA_SceneManager::ReadTerrains() {
    co_await NextPhysicsStep{};
    allTerrains = ToRefs(FindComponents<TerrainCollider>());
    co_await NextPhysicsStep{};
    for (const Ref<TerrainCollider>& terrain : allTerrains) {
        // A terrain may disappear while the routine waits, so each reference is tested again
        // before it is used.
        if (terrain && terrain->Data()) {
            terrains.push_back(CacheOf(*terrain));
        } else if (terrain) {
            Log::Error("Terrain data of the {} is missing! Check the terrain data...",
                       terrain->Object().Name());
            co_await NextFrame{};
        }
    }
    // Set last, once the whole list is ready. Without any terrain it stays false.
    terrainsInitialized = !allTerrains.empty();
}

}  // namespace driftline

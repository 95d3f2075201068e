#pragma once

#include <optional>

#include "engine/core/event.h"
#include "vehicle/singleton.h"

namespace driftline {

class Camera;
class TerrainCollider;
class VKTA_Camera;
class VKTA_CarController;
class VKTA_UIManager;
struct PhysicsMaterial;
struct TerrainData;

/// Knows a scene's cars, which of them is the player's, and the camera and HUD that follow it. It learns of
/// them as they are enabled, so a scene carries it from the start and has its camera before its cars.
class VKTA_SceneManager : public VKTA_Singleton<VKTA_SceneManager> {
public:
    /// What the wheels need to know of one terrain.
    struct Terrains {
        Ref<TerrainCollider> terrain;
        std::shared_ptr<const TerrainData> mTerrainData;
        std::shared_ptr<PhysicsMaterial> terrainCollider;
        int alphamapWidth = 0;
        int alphamapHeight = 0;
        std::vector<float> mSplatmapData;  ///< Indexed [row, column, layer].
        int mNumTextures = 0;

        /// The last layer that is painted at a world position, or at the nearest cell beyond the edge.
        std::optional<int> TopLayerAt(Vec3 position) const;
    };

    static constexpr std::string_view typeName = "VKTA_SceneManager";

    static inline Event<> OnBehaviorChanged;
    /// In the first frame with another player's car; not when there is none any more.
    static inline Event<> OnVehicleChanged;

    Ref<VKTA_CarController> activePlayerVehicle;
    Ref<VKTA_Camera> activePlayerCamera;
    Ref<VKTA_UIManager> activePlayerCanvas;
    Ref<Camera> activeMainCamera;
    bool registerLastVehicleAsPlayer = true;    ///< Every car that is enabled becomes the player's.
    bool disableUIWhenNoPlayerVehicle = false;  ///< The HUD hides its dial and pedals meanwhile.
    std::vector<Ref<VKTA_CarController>> allVehicles;

    std::vector<Ref<TerrainCollider>> allTerrains;
    std::vector<Terrains> terrains;
    bool terrainsInitialized = false;

    /// Null without one. It creates no scene manager.
    static VKTA_CarController* PlayerVehicle();
    /// Selects a preset for every car. An index that names none logs an error and changes nothing.
    static bool SetBehavior(int behaviorIndex);

    void RegisterPlayer(VKTA_CarController& playerVehicle);
    void RegisterPlayer(VKTA_CarController& playerVehicle, bool isControllable);
    void RegisterPlayer(VKTA_CarController& playerVehicle, bool isControllable, bool engineState);
    void DeRegisterPlayer();
    void ChangeCamera() const;

    /// Puts the player's car, or the given one, somewhere else and stops it dead.
    void Transport(Vec3 position, Quat rotation) const;
    static void Transport(VKTA_CarController* vehicle, Vec3 position, Quat rotation);

    /// The first terrain with that material; null when there is none or the terrains are not read yet.
    const Terrains* TerrainOf(const PhysicsMaterial* material) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ListenToAnnouncements();
    void AddVehicle(VKTA_CarController& car);
    void RemoveVehicle(VKTA_CarController& car);
    Routine ReadTerrains();

    Ref<VKTA_CarController> lastActivePlayerVehicle;
};

}  // namespace driftline

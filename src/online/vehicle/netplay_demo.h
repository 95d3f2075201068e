#pragma once

#include "engine/net/client/network_listener.h"
#include "engine/scene/component.h"

namespace driftline {

/// The menu of the networked sample scene. It finds its own way into a room unless the lobby has led there,
/// and spawns the player's car.
class VKTA_NetplayDemo : public Component, public NetworkListener {
public:
    bool reconnectIfFails = true;
    bool connectedWithThis = false;
    int selectedCarIndex = 0;
    int selectedBehaviorIndex = 0;
    std::vector<Ref<SceneObject>> spawnPoints;
    Ref<SceneObject> menu;

    void ConnectToNetplay();
    /// Replaces the player's car where it stands, or starts at the spawn point of the player's number.
    void Spawn();
    void SelectVehicle(int index) { selectedCarIndex = index; }
    void SetBehavior(int index) { selectedBehaviorIndex = index; }
    void InitBehavior() const;
    void SetMobileController(int index) const;
    void SetQuality(int index) const;
    void RestartScene() const;
    void Quit() const;

private:
    void OnFirstFrame() override;
    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    void OnJoinRandomFailed(JoinFailure failure) override;
    void OnJoinedRoom() override;

    Pose SpawnPose() const;
};

}  // namespace driftline

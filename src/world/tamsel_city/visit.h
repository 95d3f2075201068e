#pragma once

#include "engine/net/client/network_listener.h"
#include "engine/scene/component.h"

namespace driftline {
class CameraBoom;
class CameraController_Me;
}  // namespace driftline

namespace driftline::TamselCity {

/// Gives the player a character at once, and shares it as soon as the sample's one room has been reached.
class Visit : public Component, public NetworkListener {
public:
    std::string templatePath;
    std::vector<Vec3> spawnPoints;
    Ref<CameraController_Me> rig;
    Ref<CameraBoom> boom;

private:
    void OnFirstFrame() override;
    void OnConnectedToMaster() override;
    void OnJoinedRoom() override;

    void Spawn();

    Ref<SceneObject> character;
};

}  // namespace driftline::TamselCity

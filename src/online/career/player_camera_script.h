#pragma once

#include "engine/scene/component.h"

namespace driftline {

class VKTA_NetplaySync;

/// On a career car: shows "SpawnButton" for the player's own car, and `traffikBul` in single-player mode.
class Player_CameraScript : public Component {
public:
    Ref<SceneObject> SpawnButton;
    Ref<SceneObject> traffikBul;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<VKTA_NetplaySync> sync;
};

}  // namespace driftline

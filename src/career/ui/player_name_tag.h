#pragma once

#include "career/player_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace driftline {

class Camera;

/// On a screen canvas: floats a player's nickname over their car, and fades with the distance.
class ZK_PlayerNameTag : public Component {
public:
    Ref<ZK_PlayerManager> player;
    Vec3 offset;  ///< Metres along the world's axes.
    Ref<CanvasGroup> cGroup;
    Ref<Label> playerName;

    void Initialize(ZK_PlayerManager& car) { player = car; }

private:
    void AfterFrame() override;
    Vec3 KeptOnScreen(const Camera& camera, Vec3 point) const;
};

}  // namespace driftline

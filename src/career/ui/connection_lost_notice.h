#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace driftline {

/// Shows its notices once the connection of a race that began in a room has ended: the player drives on
/// alone, and the other players' rows stand still.
class ConnectionLostNotice : public Component {
public:
    std::vector<Ref<SceneObject>> notices;

private:
    void OnCreate() override;
    void AfterFrame() override;

    bool beganInRoom = false;
};

}  // namespace driftline

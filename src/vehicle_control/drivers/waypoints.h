#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace driftline {

class VKTA_Waypoint : public Component {
public:
    float targetSpeed = 100.0f;  ///< The km/h at which to arrive.
};

/// A loop for computer drivers: the waypoints below it, in their order.
class VKTA_AIWaypointsContainer : public Component {
public:
    std::vector<Ref<VKTA_Waypoint>> waypoints;

private:
    void OnFirstFrame() override { waypoints = ToRefs(GetAllInChildren<VKTA_Waypoint>()); }
};

}  // namespace driftline

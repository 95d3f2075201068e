#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace driftline::BrixTrafficSystem {

enum class TrafficLightsColor { Red = 0, Yellow = 1, Green = 2 };

using Lamps = std::vector<Ref<SceneObject>>;
/// Shows a road's colour on its red, yellow and green lamps. The last argument names the intersection.
using TrafficLightsBehaviour =
    std::function<void(TrafficLightsColor, const Lamps&, const Lamps&, const Lamps&, std::string_view)>;

struct TrafficLightsBehaviours {
    /// Green stays lit beside yellow.
    static void DefaultBehaviour(TrafficLightsColor currentRoadColor, const Lamps& redLightObjects,
                                 const Lamps& yellowLightObjects, const Lamps& greenLightObjects,
                                 std::string_view name);
    static void SetLight(bool active, const Lamps& lightObjects, std::string_view name);
};

}  // namespace driftline::BrixTrafficSystem

/*
 * Switches a road's lamp objects to match its colour; DefaultBehaviour is what an intersection
 * falls back on when no other behaviour was set.
 */
#include "traffic/brix_traffic_system/intersections/traffic_lights_behaviours.h"

#include "engine/core/log.h"

namespace driftline::BrixTrafficSystem {

void TrafficLightsBehaviours::DefaultBehaviour(TrafficLightsColor currentRoadColor,
                                               const Lamps& redLightObjects, const Lamps& yellowLightObjects,
                                               const Lamps& greenLightObjects, std::string_view name) {
    using enum TrafficLightsColor;
    // An enum can hold a value outside its named ones, for instance after a cast. Such a value
    // leaves the lamps as they were; without this test it would light green alone.
    if (currentRoadColor < Red || currentRoadColor > Green) {
        return;
    }
    SetLight(currentRoadColor == Red, redLightObjects, name);
    SetLight(currentRoadColor == Yellow, yellowLightObjects, name);
    SetLight(currentRoadColor != Red, greenLightObjects, name);
}

void TrafficLightsBehaviours::SetLight(bool active, const Lamps& lightObjects, std::string_view name) {
    for (SceneObject* lamp : lightObjects) {
        // A null lamp is logged and skipped, so the others in the group still switch.
        if (lamp != nullptr) {
            lamp->SetActive(active);
        } else {
            Log::Warning("Intersection {} has null red light objects", name);
        }
    }
}

}  // namespace driftline::BrixTrafficSystem

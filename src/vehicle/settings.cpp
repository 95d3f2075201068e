/*
 * Loads the shared settings asset on first use and keeps its address for later calls; the preset
 * lookup checks the index before using it.
 */
#include "vehicle/settings.h"

#include "engine/scene/assets.h"

namespace driftline {

VKTA_Settings& VKTA_Settings::Instance() {
    if (*instance == nullptr) {
        *instance = &Assets::Require<VKTA_Settings>(assetName);
    }
    return **instance;
}

const BehaviorType* VKTA_Settings::SelectedBehaviorType() const {
    const bool selected = overrideBehavior && HasIndex(behaviorTypes, behaviorSelectedIndex);
    return selected ? &behaviorTypes[behaviorSelectedIndex] : nullptr;
}

}  // namespace driftline

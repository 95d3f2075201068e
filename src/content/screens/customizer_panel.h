#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

class VKTA_CustomizerExample;

enum class CustomizerTabs {
    StanceAndColours,  ///< Where wheels must be paid for, and the aids are the career's.
    All,
};

/// Fills a panel with the customizer's tabs, their pages and the buttons that save and reset.
void FillCustomizerPanel(SceneObject& panel, VKTA_CustomizerExample& customizer, CustomizerTabs tabs);

}  // namespace driftline

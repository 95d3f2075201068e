#pragma once

#include "content/kit/widgets/displays.h"

namespace driftline {

class ZK_GameplayManager;
class ZK_UICanvasManager;

/// A top-level canvas with the career's HUD, its pause panel and its end panel. The HUD takes the top left,
/// the top centre and the pause button's corner; a level adds its own controls to `gamePlayPanel`.
ZK_UICanvasManager& AddRaceScreens(ZK_GameplayManager& race, const std::vector<KeyUse>& keys);

}  // namespace driftline

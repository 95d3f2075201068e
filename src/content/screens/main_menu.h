#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

class AdnetAdsScript;
class ZK_MainMenuManager;

// The pages of the main menu. Each adds itself to the menu's canvas, and hands its parts to the manager.

/// The name, the online switch, the coins, and the options with their panel. It stays above the other pages.
void AddMenuBar(SceneObject& canvas, ZK_MainMenuManager& menu, AdnetAdsScript& adverts);
/// It leaves both sides of the screen, between the bar and the lowest 170 units, to `menu.modCarPanel`.
void AddCarSelectPage(SceneObject& canvas, ZK_MainMenuManager& menu);
/// The categories on the left of `menu.modCarPanel`, and the open one's goods on the right.
void AddGarage(ZK_MainMenuManager& menu);
/// The career's levels, the shooter and the samples.
void AddLevelPage(SceneObject& canvas, ZK_MainMenuManager& menu);
void AddLoadingPage(SceneObject& canvas, ZK_MainMenuManager& menu);

}  // namespace driftline

#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

class ZK_ModHandler;

// What is for sale in each category of the garage.

void FillPaintPanel(SceneObject& panel, ZK_ModHandler& handler);
void FillWheelPanel(SceneObject& panel, ZK_ModHandler& handler);
void FillUpgradePanel(SceneObject& panel, ZK_ModHandler& handler);
void FillSpoilerPanel(SceneObject& panel, ZK_ModHandler& handler);
void FillNeonPanel(SceneObject& panel, ZK_ModHandler& handler);
void FillSirenPanel(SceneObject& panel, ZK_ModHandler& handler);
void FillDecalPanel(SceneObject& panel, ZK_ModHandler& handler);

/// Stops the showroom camera at a yaw and a pitch. A yaw of 90 faces the car's nose, and 0 its left side.
void LookAtCarFrom(const ZK_ModHandler& handler, Vec2 view);

}  // namespace driftline

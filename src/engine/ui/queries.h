#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace driftline {

/// The object of the topmost graphic that catches a pointer at that screen position, or null.
SceneObject* InterfaceAt(Vec2 screenPosition);

/// Here a control is any visible object that takes presses or drags, and is not switched off.
struct VisibleControl {
    SceneObject* object = nullptr;
    Vec2 centre;  ///< On the screen.
    /// A pointer at the centre would reach it: it is not covered, scrolled away or off the screen.
    bool reachable = false;
};

/// In drawing order.
std::vector<VisibleControl> VisibleControls();
/// By object name, or else by the text of a label on it. One that can be reached is preferred.
std::optional<VisibleControl> FindControl(std::string_view nameOrLabel);
std::vector<std::string> ClickableControlNames();

/// The text of the object's input field, or else of the first label on or below it.
std::optional<std::string> TextOf(const SceneObject& object);

}  // namespace driftline

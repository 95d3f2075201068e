#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace driftline {

struct OptionsParts {
    SceneObject& root;    ///< "OptionsPanel"; hidden at first, and drawn above a pause panel.
    SceneObject& extras;  ///< The column under the sound's controls, for the scene's own.
    SceneObject& footer;  ///< The row that starts with the Back button.
    Event<>& onBack;
};

/// The career's options, with their ZK_OptionsManager.
OptionsParts AddOptionsPanel(SceneObject& canvas);

}  // namespace driftline
